/*
 * Renders nested JSON as one line of text for logs, and adds a list search and a clamped sum.
 * `tableToString` and `val_to_str` call each other once per level of nesting, so the recursion
 * goes as deep as the data.
 */
#include "game/foundation/table_helpers.hpp"

#include <cctype>
#include <cstdint>
#include <limits>

#include "game/foundation/log.hpp"
#include "game/foundation/text_helpers.hpp"

namespace game {
namespace {

std::string quoted(const std::string& text) {
    // A text with double quotes but no single ones is wrapped in single quotes and needs no
    // escapes. With both kinds, double quotes wrap it and the inner ones get a backslash.
    const bool onlyDoubleQuotes = text.find('"') != std::string::npos && text.find('\'') == std::string::npos;
    const char quote = onlyDoubleQuotes ? '\'' : '"';
    std::string result(1, quote);
    for (const char character : text) {
        if (character == '\n' || character == quote) result += '\\';
        result += character == '\n' ? 'n' : character;
    }
    return result + quote;
}

bool isIdentifier(const std::string& key) {
    // Takes an unsigned char because `std::isalnum` is undefined for negative values, which bytes
    // beyond ASCII can have as plain char.
    const auto isWordCharacter = [](unsigned char c) { return c == '_' || std::isalnum(c) != 0; };
    return !key.empty() && std::isdigit(static_cast<unsigned char>(key.front())) == 0 &&
           std::all_of(key.begin(), key.end(), isWordCharacter);
}

}  // namespace

std::string tableToString(const Json& table) {
    std::vector<std::string> entries;
    for (const Json& item : table.items()) entries.push_back(val_to_str(item));
    for (const auto& [key, value] : table.members())
        entries.push_back(key_to_str(key) + "=" + val_to_str(value));
    return "{" + join(entries, ",") + "}";
}

std::string val_to_str(const Json& value) {
    if (const auto text = value.text()) return quoted(*text);
    return value.isArray() || value.isObject() ? tableToString(value) : value.dump();
}

std::string key_to_str(const std::string& key) {
    return isIdentifier(key) ? key : "[" + quoted(key) + "]";
}

bool inArray(const Log& log, const std::vector<std::string>& list, const std::string& value) {
    log.print("inArray");
    log.print(Json::array({list.begin(), list.end()}).dump() + " - " + Json(value).dump());
    return std::find(list.begin(), list.end(), value) != list.end();
}

int saturatingAdd(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // The sum is made in 64 bits, where two ints cannot overflow, and clamped afterwards:
    // 2147483647 + 1 stays 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace game
