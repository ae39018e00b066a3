/// What the earlier screens remember during a run, by topic. What they save is in `FirstLaunchProfile`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "engine/device/ads.hpp"
#include "game/foundation/prelude.hpp"

namespace game::legacy {

inline constexpr int RevealPrice = 60;
inline constexpr int RemovePrice = 90;
inline constexpr int LengthPrice = 80;

/// Only the earlier screens set it, so it outlasts a change to one of the current screens.
enum class ScreenTag { Menu, Game, Win, Options };

/// Where the player is, and how they came there.
struct Session {
    ScreenTag currentSceneName = ScreenTag::Menu;
    bool IsCatPopUpDrawn = false;  ///< Set by the playlist popup.
    bool IsSoundActive = true;     ///< Set by the options screen.
    bool IsResumed = false;        ///< The app has just come back from the background.
    bool ComeFromNotif = false;    ///< The player came back through a reminder.
    bool IsNotifUpped = false;     ///< This run's free letter has been given.
};

/// What is known of the network.
struct Connection {
    bool& isReachable;                  ///< The shop's flag, which the speed test sets.
    bool CORRUPTED_CONNECTION = false;  ///< The latest excerpt arrived too small.
    bool CORRUPTION_LOCK = false;       ///< While set, no playlist opens.
    std::optional<MediationEvent> lastFullscreenEvent{};
};

/// How the level in play is going. The moments are on the scheduler's clock.
struct LevelState {
    Millis lastActionMoment{};
    Millis lastLevelPassed{};        ///< When the level began.
    bool NO_LEVEL_PLAYABLE = false;  ///< While set, the excerpt starts only if a song is on the device.
    bool GAME_HAVE_TO_INIT = false;  ///< While set, no first level is chosen in advance.
};

/// What the player has bought or been offered, as "quiz_offers" has it at the start.
struct Offers {
    bool boughtOnce = false;
    bool offered75 = false;  ///< A stuck player has been offered the promotional pack.
};

/// Who the player is to the analytics service and the game network.
struct Identity {
    std::string analyticsSessionId;
    std::string analyticsBuild = "1";
    bool loggedIntoGC = false;  ///< Signed in to the game network.
    std::string playerName;
    std::vector<std::string> Leaderboards;
};

}  // namespace game::legacy
