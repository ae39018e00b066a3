/*
 * Splits, counts and repairs UTF-8 by code point. Splitting and counting repair the text first,
 * because the unchecked iteration they use requires valid input.
 */
#include "engine/core/utf8.hpp"

#include <utf8.h>

#include <iterator>

namespace engine::utf8 {

std::vector<std::string> characters(std::string_view text) {
    const std::string valid = repaired(text);
    std::vector<std::string> result;
    for (auto next = valid.begin(); next != valid.end();) {
        const auto first = next;
        ::utf8::unchecked::next(next);
        result.emplace_back(first, next);
    }
    return result;
}

int length(std::string_view text) {
    const std::string valid = repaired(text);
    // Counts code points, so a letter followed by a combining accent counts as two.
    return static_cast<int>(::utf8::unchecked::distance(valid.begin(), valid.end()));
}

std::string repaired(std::string_view text) {
    constexpr std::string_view replacement = "\uFFFD";
    std::string result;
    for (auto next = text.begin();;) {
        const auto invalid = ::utf8::find_invalid(next, text.end());
        result.append(next, invalid);
        if (invalid == text.end()) return result;
        result += replacement;
        // Steps over a single byte, so a sequence cut short, such as E2 82, gives two
        // replacements.
        next = std::next(invalid);
    }
}

}  // namespace engine::utf8
