/*
 * Formats tagged log lines and decides which of them reach the console. A call passes the level
 * filter first, then takes either the short Android form or the coloured one with padding and an
 * optional call site. Both forms end in `print`, the only place here that touches the console.
 */
#include "game/foundation/log.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "engine/device/console.hpp"
#include "game/foundation/config.hpp"

namespace game {
namespace {

enum Style { Bright = 1, Dim = 2, Underline = 4, Red = 31, Yellow = 33, Blue = 34, White = 37 };

std::string styled(std::string_view text, std::initializer_list<Style> styles) {
    std::string escapes;
    for (const Style style : styles) escapes += fmt::format("\x1b[{}m", static_cast<int>(style));
    return fmt::format("{}{}\x1b[0m", escapes, text);
}

Style colorOf(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return Blue;
        case LogLevel::Warning:
            return Yellow;
        case LogLevel::Error:
            return Red;
        case LogLevel::Chatter:
            break;
    }
    return White;
}

std::string placeOf(const CallSite& caller) {
    constexpr std::string_view root = "src/";
    // The last "src/" counts, so "/src/app/src/game/a.cpp" shows as "game/a.cpp". A path without
    // one is shown whole.
    const auto start = caller.file.rfind(root);
    const auto path = start == std::string_view::npos ? caller.file : caller.file.substr(start + root.size());
    return fmt::format("\n\t\t\t{} {}",
                       styled(fmt::format("{}:{}", path, caller.line), {White, Dim, Underline}),
                       styled(fmt::format("#{}", caller.function), {White, Dim}));
}

}  // namespace

bool Log::operator()(std::string_view tag, std::string_view message, LogLevel level, std::optional<int> depth,
                     CallSite caller) const {
    // Relies on the order of `LogLevel`: Chatter and Info must stay below Warning.
    if (!config_.debug && level < LogLevel::Warning) return false;
    if (config_.android) {
        print(fmt::format("[{}] {}", tag, message));
        return true;
    }
    // The size becomes an int before the subtraction, so a tag wider than the column gives a
    // negative number and then 0 blanks, not a huge unsigned count. A width of 10 and a tag of 4
    // give 7.
    const auto blanks =
        static_cast<std::size_t>(std::max(0, config_.logWidth + 1 - static_cast<int>(tag.size())));
    // Without a depth, Chatter gives 0 and no place, while Info gives 1 and shows it.
    const bool withPlace = depth.value_or(static_cast<int>(level) - 1) > 0;
    print(fmt::format("{}{}> {} {}", styled(fmt::format("[{}]", tag), {Bright, colorOf(level)}),
                      std::string(blanks, ' '), message, withPlace ? placeOf(caller) : ""));
    return true;
}

void Log::print(std::string_view line) const {
    console_.print(line);
}

void Log::qPrint(std::string_view line) const {
    if (config_.debug) print(line);
}

void Log::missingAsset(std::string_view what) const {
    (*this)("ASSETS", fmt::format("Missing asset: {}", what), LogLevel::Warning, 0);
}

}  // namespace game
