/*
 * Sets up the state that the three screens share, registers a factory for each screen under its
 * scene name, and passes on system events and notifications. A screen gets its context when its
 * factory runs, not at registration. Notifications reach the running game screen through
 * `game.screen`, which that screen sets and clears itself.
 */
#include "game/legacy/earlier_screens.hpp"

#include "engine/core/random.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/display/scene_manager.hpp"
#include "game/legacy/game/game_scene.hpp"
#include "game/legacy/home/home_scene.hpp"
#include "game/legacy/options/options_scene.hpp"
#include "game/legacy/scene_names.hpp"

namespace game::legacy {
namespace {

/// Draws on a copy, so that the same seed gives the same game with or without the earlier screens.
std::string newSessionId(Random random) {
    constexpr std::string_view digits = "0123456789abcdef";
    std::string id = "xxxxxxxx-xxxx-xxxx-xxxxxxxxxxxxx";
    // Only the places marked `x` are drawn; the hyphens stay.
    for (char& place : id) {
        if (place == 'x') place = random.pick(digits);
    }
    return id;
}

}  // namespace

EarlierScreens::EarlierScreens(const Toolkit& kit, Shop& shop) : kit_(kit), shop_(shop) {
    level.lastActionMoment = kit_.scheduler.now();
    identity.analyticsSessionId = newSessionId(kit_.random);
    registerScenes();
}

// The factories capture `this`, so this object must stay at its address for as long as a scene can
// be made.
void EarlierScreens::registerScenes() {
    kit_.scenes.add(gameSceneName, [this] {
        return std::make_unique<GameScene>(
            GameScreen::Context{kit_, shop_, session, connection, level, offers, identity, library, game,
                                saves, coins, shopDoor, downloader, chooser, loader, mManager});
    });
    kit_.scenes.add(homeSceneName, [this] {
        return std::make_unique<HomeScene>(
            HomeScene::Context{kit_, session, connection, level, library, game, coins, shopDoor, offlineAlert,
                               loadingPopup, downloader, chooser, loader, networkCheck, reset, mManager});
    });
    kit_.scenes.add(optionsSceneName, [this] {
        return std::make_unique<OptionsScene>(
            OptionsScene::Context{kit_, shop_, session, level, loader, reset});
    });
}

void EarlierScreens::onSystemEvent(Lifecycle event) {
    session.IsResumed = event == Lifecycle::Resume;
    // Time spent away from the game must not count as time since the player's last action.
    if (session.IsResumed) level.lastActionMoment = kit_.scheduler.now();
}

void EarlierScreens::onNotification() {
    // The flag comes first, because `giveNotificationGift` does nothing without it. If another
    // screen is showing, the flag stays set and `GameScreen::show` makes the gift later.
    session.ComeFromNotif = true;
    if (session.currentSceneName == ScreenTag::Game && game.screen != nullptr)
        game.screen->giveNotificationGift();
}

}  // namespace game::legacy
