/// Whole characters of UTF-8 text. A byte that is not valid UTF-8 counts as one replacement character.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::utf8 {

std::vector<std::string> characters(std::string_view text);
int length(std::string_view text);
std::string repaired(std::string_view text);

}  // namespace engine::utf8
