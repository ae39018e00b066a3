/// The earlier game screen as a scene. Nothing leads to it but its name.
#pragma once

#include <optional>

#include "engine/display/scene.hpp"
#include "game/legacy/game/game_screen.hpp"

namespace game::legacy {

class GameScene : public Scene {
public:
    explicit GameScene(const GameScreen::Context& context);

    void create(const Group& view) override;
    void didShow(const std::any& /*params*/) override { screen_->show(); }
    void didHide() override { screen_->hide(); }

private:
    const GameScreen::Context context_;
    std::optional<GameScreen> screen_;
};

}  // namespace game::legacy
