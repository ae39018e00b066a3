/// The options screen: starting over, and writing to support.
#pragma once

#include <optional>

#include "engine/display/scene.hpp"
#include "game/screens/common/topbar.hpp"

namespace game {

class OptionsScene : public Scene {
public:
    OptionsScene(const TopbarContext& context, GameState& gameState);

    void create(const Group& view) override;
    void willShow(const std::any& params) override;
    void didShow(const std::any& params) override;

private:
    void onShow();
    void goBack();
    void requestReset();
    void sendFeedback();

    TopbarContext context_;
    // Held by reference, as is the game state, so both must outlive the scene.
    const Toolkit& kit_;
    GameState& gameState_;
    // This and `topbar_` start empty, since the constructor is given no view to draw in; code that
    // reads them has to allow for that.
    std::optional<SceneFiller> sceneFiller_;
    std::optional<Topbar> topbar_;
};

}  // namespace game
