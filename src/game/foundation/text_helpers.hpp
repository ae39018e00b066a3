/// Small operations on texts, all of which keep UTF-8 characters whole.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The number of characters.
int qlen(std::string_view text);

/// The characters from `first` to `last`, counted from 1; a negative position counts from the end.
/// Positions outside the text are held within it.
std::string qsub(std::string_view text, int first, int last = -1);

/// These change the letters a to z only.
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);

/// The answer as the tiles spell it: upper case, without spaces.
std::string spelling(std::string_view answer);
std::string withoutSpaces(std::string_view text);

/// The first two letters of a country or language code, in lower case.
std::string localeCode(std::string_view code);

/// The non-empty runs between any of the separators.
std::vector<std::string> split(std::string_view text, std::string_view separators = " \t\n\v\f\r");
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// Puts a number in place of the text's "%d".
std::string fillPlaceholder(std::string text, int value);
/// Puts words in place of its "%s".
std::string fillPlaceholder(std::string text, std::string_view value);

}  // namespace game
