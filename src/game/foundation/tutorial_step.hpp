/// The values of the profile's `tutorialStep`, named after what the player is to do next.
#pragma once

namespace game::tutorial_step {

inline constexpr int tapRecord = 1;
inline constexpr int starting = 2;
inline constexpr int placeLetter = 3;
inline constexpr int takeBack = 4;
inline constexpr int reveal = 5;
inline constexpr int remove = 6;
inline constexpr int over = 7;

}  // namespace game::tutorial_step
