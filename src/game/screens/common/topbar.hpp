/// The bar at the top of a screen: the coin counter, a back or an options button, and the back key's effect.
#pragma once

#include "game/toolkit/scene_filler.hpp"

namespace game {

class ExitPopup;
class GameState;
class Shop;
struct Toolkit;

/// What every bar works with. `App` has one, for the screens to pass on.
struct TopbarContext {
    const Toolkit& kit;
    const GameState& gameState;
    Shop& shop;
    ExitPopup* exitPopup;  ///< Android builds only.
};

class Topbar : private Owner {
public:
    enum class SceneType { Menu, Game, Options };

    Topbar(const TopbarContext& context, SceneType sceneType, const Group& masterGroup);

    void backBtn();
    void optionBtn();
    void inappButton();
    /// Says that the coins do not suffice, and then opens the coin shop if the owner is still there.
    void notEnoughCoins(const Owner& owner);

    /// These two act on the home screen's bar only.
    void hideOptions();
    void showOptions();

    /// Shows the player's coins.
    void refresh();

    const Group& group() const { return group_; }

    /// What going back does, in place of sliding to the home screen.
    Callback backCb;

private:
    void fitCoinBox();
    void addTouchZones();
    void setOptionsHidden(bool hidden);
    void onKey();
    void quit();

    TopbarContext context_;
    const Toolkit& kit_;
    SceneType sceneType_;
    Group group_;
    SceneFiller sceneFiller_;
    bool optionsHidden_ = false;
};

}  // namespace game
