/// Tagged log lines, of which a release build prints only warnings and errors.
#pragma once

#include <optional>
#include <string_view>

#include "game/foundation/prelude.hpp"

namespace game {

struct Config;

enum class LogLevel { Chatter = 1, Info, Warning, Error };

struct CallSite {
    static CallSite here(const char* file = __builtin_FILE(), int line = __builtin_LINE(),
                         const char* function = __builtin_FUNCTION()) {
        return {file, line, function};
    }

    std::string_view file;
    int line;
    std::string_view function;
};

class Log {
public:
    Log(const Config& config, Console& console) : config_(config), console_(console) {}

    /// False when the line is suppressed. Apple builds add the caller's place when `depth`, by default
    /// one less than the level, is above 0.
    bool operator()(std::string_view tag, std::string_view message, LogLevel level = LogLevel::Chatter,
                    std::optional<int> depth = {}, CallSite caller = CallSite::here()) const;

    /// A plain line, in every build.
    void print(std::string_view line) const;

    /// A plain line, in debug builds only.
    void qPrint(std::string_view line) const;

    /// Reports that shipped data lacks something the code asks for. Any test in which this happens fails.
    void missingAsset(std::string_view what) const;

private:
    const Config& config_;
    Console& console_;
};

}  // namespace game
