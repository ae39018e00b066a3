/*
 * Starts a command through env with its output and errors going to two files in a temporary
 * folder, and polls until it ends. Only running() collects the child's status; wait(),
 * waitForOutput() and the destructor all go through it.
 */
#include "program/process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

namespace support {
namespace {

using namespace std::chrono_literals;

constexpr int signalStatusBase = 128;

std::string contentOf(const std::filesystem::path& file) {
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

}  // namespace

bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds pause) {
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(pause);
    }
    return true;
}

Process::Process(std::vector<std::string> command, const std::vector<std::string>& environment) {
    command.insert(command.begin(), environment.begin(), environment.end());
    // Inserted last, so it stands in front: env drops these variables first, and a DISPLAY=:5 from
    // the environment then sets its own again.
    command.insert(command.begin(), {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
                                     "ALSOFT_DRIVERS=null"});
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    // These point into the strings of command, which must stay unchanged until the spawn.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder_.path() / "out").c_str(),
                                     O_WRONLY | O_CREAT, S_IRWXU);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, (folder_.path() / "err").c_str(),
                                     O_WRONLY | O_CREAT, S_IRWXU);
    // Only env has to start for this to succeed; a program that env cannot find shows as status
    // 127.
    const int error = posix_spawnp(&id_, "env", &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) throw std::runtime_error("Cannot start a process");
}

Process::~Process() {
    if (!running()) return;
    signal(SIGKILL);
    wait();
}

void Process::signal(int number) const {
    // Once the child is collected, its id may belong to another process.
    if (!status_) kill(id_, number);
}

bool Process::running() {
    int status = 0;
    // WNOHANG gives 0 while the child runs. An end by SIGKILL is stored as 128 + 9 = 137.
    if (!status_ && waitpid(id_, &status, WNOHANG) == id_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : signalStatusBase + WTERMSIG(status);
    }
    return !status_;
}

int Process::wait() {
    eventually([this] { return !running(); });
    return status_.value_or(-1);
}

std::string Process::output() const {
    return contentOf(folder_.path() / "out");
}

std::string Process::errors() const {
    return contentOf(folder_.path() / "err");
}

bool Process::waitForOutput(std::string_view text) {
    const auto printed = [&] { return output().find(text) != std::string::npos; };
    eventually([&] { return printed() || !running(); });
    // Looks once more, since the text may have come just before the end.
    return printed();
}

}  // namespace support
