/// The back key as the earlier screens would answer it. The game listens with `BackKey` instead.
#pragma once

#include "engine/device/system_events.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
struct Toolkit;
}

namespace game::legacy {

class QuitPopup;
struct GameLink;
struct Session;

/// Says whether it consumed the key.
bool onKeyEvent(const Toolkit& kit, const Session& session, const GameLink& game, QuitPopup& quitPopup,
                const KeyEvent& event);

}  // namespace game::legacy
