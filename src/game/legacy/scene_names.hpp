/// The names under which the earlier screens are registered, which also name their layout groups.
#pragma once

namespace game::legacy {

inline constexpr const char* homeSceneName = "scripts.menu_scene";
inline constexpr const char* gameSceneName = "scripts.game_scene";
inline constexpr const char* optionsSceneName = "scripts.opt_scene";

/// The scene parameter that keeps the earlier home screen from handing over to the current one.
struct StayOnScreen {};

}  // namespace game::legacy
