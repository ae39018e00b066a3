/// Building blocks of web addresses.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

/// Makes a value safe to stand as one path segment or query value.
std::string percentEncode(std::string_view value);
std::string percentDecode(std::string_view value);

/// `base` (which ends in "/") followed by the segments, each percent-encoded, with "/" between them.
std::string urlOf(std::string_view base, std::initializer_list<std::string_view> segments);

}  // namespace engine
