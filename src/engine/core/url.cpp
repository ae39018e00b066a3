/*
 * Escapes and unescapes text byte by byte, and joins escaped segments into an address. A
 * multi-byte UTF-8 character becomes one escape per byte and decodes back whole.
 */
#include "engine/core/url.hpp"

#include <charconv>
#include <optional>

namespace engine {
namespace {

bool isUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view("-._~").find(c) != std::string_view::npos;
}

bool isPathStep(std::string_view segment) {
    return segment == "." || segment == "..";
}

/// The byte that `text` opens with, if it opens with an escape.
std::optional<char> escapedByte(std::string_view text) {
    if (text.size() < 3 || text[0] != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + 3;
    // Both digits must be consumed: "%4G" stops at the G, so it is no escape.
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

}  // namespace

std::string percentEncode(std::string_view value) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string result;
    for (const char c : value) {
        // The test looks at the whole value: "a.b" keeps its dot, while ".." becomes "%2E%2E".
        if (isUnreserved(c) && !isPathStep(value)) {
            result += c;
        } else {
            // Where char is signed, a byte such as 0xE9 would be negative and index outside the
            // digits.
            const auto byte = static_cast<unsigned char>(c);
            result += {'%', digits[byte / 16U], digits[byte % 16U]};
        }
    }
    return result;
}

std::string percentDecode(std::string_view value) {
    std::string result;
    while (!value.empty()) {
        const auto byte = escapedByte(value);
        // A percent sign that opens no escape stays as it is, so "100%" decodes to itself. A plus
        // sign is not turned into a space.
        result += byte.value_or(value.front());
        value.remove_prefix(byte ? 3 : 1);
    }
    return result;
}

std::string urlOf(std::string_view base, std::initializer_list<std::string_view> segments) {
    std::string url(base);
    // Empty until the first segment is written, since the base brings its own slash.
    std::string_view separator;
    for (const std::string_view segment : segments) {
        const std::string encoded = percentEncode(segment);
        url += separator;
        // Clients and servers take even "%2E%2E" for a step up, so dots alone are escaped twice.
        url += isPathStep(segment) ? percentEncode(encoded) : encoded;
        separator = "/";
    }
    return url;
}

}  // namespace engine
