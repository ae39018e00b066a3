/*
 * Measures, cuts, recases, splits and joins UTF-8 text. `qlen` and `qsub` count characters, while
 * the rest compares bytes, which works for ASCII because its bytes never occur inside a longer
 * UTF-8 character. The separators given to `split` therefore have to be ASCII.
 */
#include "game/foundation/text_helpers.hpp"

#include <algorithm>

#include "engine/core/utf8.hpp"

namespace game {
namespace {

std::string shiftLetters(std::string_view text, char from, char to) {
    constexpr int alphabetSize = 26;
    std::string shifted(text);
    for (char& letter : shifted) {
        // Moves a letter by its distance from the start of the alphabet: 'c' is 2 past 'a' and
        // becomes 'C'. Other bytes, accented letters included, stay as they are.
        if (letter >= from && letter < from + alphabetSize) letter = static_cast<char>(letter - from + to);
    }
    return shifted;
}

std::string replaceFirst(std::string text, std::string_view part, std::string_view replacement) {
    // Only the first match is filled, and a text without the placeholder comes back unchanged.
    if (const auto at = text.find(part); at != std::string::npos) text.replace(at, part.size(), replacement);
    return text;
}

}  // namespace

int qlen(std::string_view text) {
    return engine::utf8::length(text);
}

// Positions start at 1, both ends are included, and negative ones count from the end: 2 and -2 on
// "hello" give "ell". Positions outside the text are clamped, and a crossed range gives an empty
// text.
std::string qsub(std::string_view text, int first, int last) {
    const auto characters = engine::utf8::characters(text);
    const int count = static_cast<int>(characters.size());
    const auto fromStart = [count](int position) { return position < 0 ? count + 1 + position : position; };

    std::string part;
    for (int i = std::max(fromStart(first), 1); i <= std::min(fromStart(last), count); ++i) {
        part += characters[static_cast<std::size_t>(i - 1)];
    }
    return part;
}

std::string upperCase(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::string lowerCase(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string spelling(std::string_view answer) {
    return withoutSpaces(upperCase(answer));
}

std::string withoutSpaces(std::string_view text) {
    std::string packed(text);
    std::erase(packed, ' ');
    return packed;
}

std::string localeCode(std::string_view code) {
    // Both "en-US" and "EN" give "en".
    return lowerCase(qsub(code, 1, 2));
}

std::vector<std::string> split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (auto start = text.find_first_not_of(separators); start != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
        // Skips runs of separators, so ",a,,b" split at "," gives "a" and "b" with no empty
        // pieces. After the last piece `end` is npos, which makes this search fail and ends the
        // loop.
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string joined;
    for (const auto& piece : pieces) {
        // Compares addresses, not texts, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) joined += separator;
        joined += piece;
    }
    return joined;
}

std::string fillPlaceholder(std::string text, int value) {
    return replaceFirst(std::move(text), "%d", std::to_string(value));
}

std::string fillPlaceholder(std::string text, std::string_view value) {
    return replaceFirst(std::move(text), "%s", value);
}

}  // namespace game
