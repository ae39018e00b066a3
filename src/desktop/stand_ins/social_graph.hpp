/// The invented people of the stand-in social network.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.hpp"

namespace desktop::social_graph {

inline constexpr int friendCount = 120;
inline constexpr auto playerName = "Robin Sample";

/// `index` counts from 0.
std::string friendId(int index);
std::string friendName(int index);

/// The reply to a graph GET; none for a path that does not exist.
std::optional<engine::Json> get(std::string_view path);

}  // namespace desktop::social_graph
