/*
 * Hands an address to another program and reports through a Handover whether it was taken.
 * programOpener() starts the program and leaves a background thread to wait for its end, and
 * failed() reads that result without blocking. withLocalPages() wraps another opener and rewrites
 * the addresses of the local services before passing them on. The openers do not call
 * isOutsideAddress(), so a caller that needs the check must make it first.
 */
#include "desktop/system/opener.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <future>
#include <optional>
#include <thread>
#include <utility>

namespace desktop {

namespace {

constexpr std::array<std::string_view, 7> outsidePrefixes{"http://", "https://", "mailto:",     "market://",
                                                          "amzn://", "itms://",  "itms-apps://"};

/// The program gets a session of its own, so that it outlives the game, and none of the game's streams.
std::optional<pid_t> spawn(std::string program, std::string argument) {
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&streams, stream, "/dev/null", O_RDWR, 0);
    }
    // File actions run in the order added, so this closes everything from 3 up after the three
    // opens above.
    posix_spawn_file_actions_addclosefrom_np(&streams, STDERR_FILENO + 1);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t noSignals;
    sigemptyset(&noSignals);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    // A signal that the game ignores would stay ignored in the program.
    sigset_t allSignals;
    sigfillset(&allSignals);
    posix_spawnattr_setsigdefault(&attributes, &allSignals);
    // Without its flag, a mask or a set of defaults given above is ignored.
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t child = 0;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    // A failure comes back as the result, not in errno. No shell takes part, so the address
    // arrives as one argument.
    const int error = posix_spawnp(&child, program.c_str(), &streams, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&streams);
    return error == 0 ? std::optional(child) : std::nullopt;
}

/// The opener may run for as long as the browser does, so the loop cannot wait for it.
std::shared_future<bool> reapInBackground(pid_t child) {
    std::promise<bool> ended;
    std::shared_future<bool> taken = ended.get_future().share();
    std::thread([child, ended = std::move(ended)]() mutable {
        int status = 0;
        pid_t reaped = 0;
        while ((reaped = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
        }
        // Only a normal exit with status 0 counts as taken; an end by a signal does not.
        ended.set_value(reaped == child && WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }).detach();
    return taken;
}

}  // namespace

Handover Handover::settled(std::string address, bool taken) {
    std::promise<bool> known;
    known.set_value(taken);
    return {std::move(address), known.get_future().share()};
}

bool Handover::failed() const {
    // wait_for() needs a valid future, so valid() comes first. While the program still runs the
    // answer is false, and it may turn true later.
    return taken.valid() && taken.wait_for(std::chrono::seconds(0)) == std::future_status::ready &&
           !taken.get();
}

bool isOutsideAddress(std::string_view address) {
    // unsigned char keeps bytes from 0x80 up, as in UTF-8 text, from turning negative and passing
    // for control characters.
    if (std::ranges::any_of(address, [](unsigned char c) { return c < ' ' || c == 0x7f; })) return false;
    return std::ranges::any_of(outsidePrefixes, [&](std::string_view prefix) {
        // A prefix alone is refused, and so is one followed by a further slash.
        return address.size() > prefix.size() && address[prefix.size()] != '/' &&
               std::ranges::equal(address.substr(0, prefix.size()), prefix, {},
                                  [](unsigned char c) { return std::tolower(c); });
    });
}

Opener programOpener(std::string program) {
    return [program = std::move(program)](const std::string& address) {
        const auto child = spawn(program, address);
        if (!child) return Handover::settled(address, false);
        return Handover{address, reapInBackground(*child)};
    };
}

Opener withLocalPages(Opener open, int servicesPort) {
    return [open = std::move(open), servicesPort](const std::string& address) {
        constexpr std::string_view services = "http://services.localhost/";
        if (!address.starts_with(services)) return open(address);
        // The slash that ends `services` is cut off with it and put back after the port: with port
        // 8080, a page `a/b` ends up as `:8080/a/b`.
        return open("http://127.0.0.1:" + std::to_string(servicesPort) + "/" +
                    address.substr(services.size()));
    };
}

}  // namespace desktop
