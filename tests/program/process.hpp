/// A program that a test runs, and kills if it is still running at the end.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "support/temporary_folder.hpp"

namespace support {

/// Waits in real time, with a limit that only a hang reaches; says whether the condition came true.
bool eventually(const std::function<bool()>& condition,
                std::chrono::milliseconds pause = std::chrono::milliseconds(10));

class Process {
public:
    /// It sees no display and no sound card but those that `environment` ("NAME=value") names.
    explicit Process(std::vector<std::string> command, const std::vector<std::string>& environment = {});
    ~Process();

    pid_t id() const { return id_; }
    void signal(int number) const;
    bool running();
    /// The exit status; 128 and the number for a signal, and -1 when it does not end.
    int wait();

    std::string output() const;
    std::string errors() const;
    bool waitForOutput(std::string_view text);

private:
    TemporaryFolder folder_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

}  // namespace support
