/*
 * Offers the back key to one taker after the other: the game screen, then an open popup, then the
 * current scene. The first that takes it ends the search.
 */
#include "game/legacy/dormant/on_key_event.hpp"

#include "game/legacy/common/quit_popup.hpp"
#include "game/legacy/game_link.hpp"
#include "game/legacy/scene_names.hpp"
#include "game/legacy/state.hpp"
#include "game/toolkit/back_key.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game::legacy {

bool onKeyEvent(const Toolkit& kit, const Session& session, const GameLink& game, QuitPopup& quitPopup,
                const KeyEvent& event) {
    // Only the release counts, so one press acts once.
    if (event.key != "back" || event.phase != KeyEvent::Phase::Up || kit.backKey.isInterstitial) return false;
    if (game.screen != nullptr && game.screen->takeBackKey()) return true;

    const ScreenTag tag = session.currentSceneName;
    // An open popup shields the scene: the first press closes it, and a later one can bring up
    // `quitPopup`.
    if (SlotPopup* popup = kit.currentPopUp.current()) {
        popup->disappear();
    } else if (tag == ScreenTag::Menu || tag == ScreenTag::Game) {
        quitPopup.appear();
    } else if (tag == ScreenTag::Options) {
        kit.scenes.gotoScene(homeSceneName, {SceneEffect::SlideRight, kit.config.sceneTransitionTime});
    }
    // The key is consumed even where no branch applied.
    return true;
}

}  // namespace game::legacy
