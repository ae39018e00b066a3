/*
 * Reads locale names from the environment or the command line into a lower-case language and an
 * upper-case country, and words the notice for a player whose language has no texts. An unreadable
 * name gives an empty result rather than an error, which leaves the fallback to the caller.
 */
#include "desktop/host/locale.hpp"

#include <fmt/format.h>

#include <cstdlib>

#include "desktop/stand_ins/sheet_words.hpp"

namespace desktop {
namespace {

/// A code of two or three ASCII letters, in the case of `firstLetter`.
std::optional<std::string> code(std::string_view text, char firstLetter) {
    if (text.size() < 2 || text.size() > 3) return {};
    std::string result;
    for (const char letter : text) {
        const char first = letter >= 'a' ? 'a' : 'A';
        // The characters between 'Z' and 'a' are caught here too: '_' lies 30 past 'A', more than
        // the 25 allowed.
        if (letter < first || letter - first > 'z' - 'a') return {};
        result += static_cast<char>(firstLetter + (letter - first));
    }
    return result;
}

}  // namespace

std::optional<Locale> parseLocale(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    // Plain "en" has to be caught here, or the rule below would make its country "EN".
    if (name == "C" || name == "POSIX" || name == "en") return Locale{};

    const auto separator = name.find_first_of("_-");
    const auto language = code(name.substr(0, separator), 'a');
    // Without a separator the whole name serves twice: "fr" becomes language "fr" and country
    // "FR". "fr_" is refused, as its country is empty.
    const auto country = code(separator == std::string_view::npos ? name : name.substr(separator + 1), 'A');
    if (!language || !country) return {};
    return Locale{*language, *country};
}

std::string systemLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset, and the next one is asked.
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

std::optional<std::string> unfollowedLocale(std::string_view name, std::string_view country) {
    if (name.empty()) return {};
    const auto parsed = parseLocale(name);
    // The system's sheets speak each language that the game has texts in; in any other, both speak English.
    if (parsed && SheetWords::spoken(parsed->language) != nullptr) return {};
    const std::string problem = parsed ? fmt::format("there are no texts in {}", parsed->language)
                                       : "it is not a locale such as fr_FR";
    return fmt::format("{}: {}, so the game speaks English, in the country {}", name, problem, country);
}

}  // namespace desktop
