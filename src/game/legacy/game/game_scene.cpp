/*
 * Starts the rewarded videos with the scene and builds the screen in `create`, which has to run
 * before the scene is shown or hidden.
 */
#include "game/legacy/game/game_scene.hpp"

#include "game/online/rewarded_video.hpp"
#include "game/shop/shop.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game::legacy {

GameScene::GameScene(const GameScreen::Context& context) : Scene(context.kit.scheduler), context_(context) {
    context_.shop.rewardedVideo().start();
}

void GameScene::create(const Group& view) {
    context_.shop.rebuildPremiumPopup();
    screen_.emplace(context_, view);
}

}  // namespace game::legacy
