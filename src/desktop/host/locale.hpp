/// The player's language and country.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace desktop {

struct Locale {
    std::string language = "en";
    std::string country = "GB";

    friend bool operator==(const Locale&, const Locale&) = default;
};

/// Reads "fr_FR", "fr-fr" or "fr_FR.UTF-8@euro". A language alone names its country too, as in "fr";
/// "C" and "POSIX" give the default.
std::optional<Locale> parseLocale(std::string_view name);

/// The name that the environment gives for messages; empty when it gives none.
std::string systemLocale();

/// For a locale name that the device cannot follow, a line that says that the game speaks English instead, in
/// `country`, the one that it goes on using. Nothing for one that it can follow, or for no name at all.
std::optional<std::string> unfollowedLocale(std::string_view name, std::string_view country);

}  // namespace desktop
