/// The game screen's four joker buttons: what they cost, what they do and when they serve.
#pragma once

#include <string_view>

#include "game/catalogue/songs_data.hpp"
#include "game/screens/common/joker_popup.hpp"

namespace game {

class ExcerptPlayer;
class GameState;
class Rack;
class StoreManager;
class Topbar;
class Touchboard;
class Tutorial;

class Jokers : private Owner {
public:
    /// The parts of the screen that the jokers act on.
    struct Screen {
        SceneFiller& elements;
        Topbar& topbar;
        Rack& rack;
        Touchboard& board;
        ExcerptPlayer& excerpt;
        Tutorial& tutorial;
    };

    Jokers(const Toolkit& kit, GameState& state, StoreManager& store, const Screen& screen,
           const Group& view);

    /// Enables each button whose joker can still serve in this level, and disables the others.
    void refreshButtons();
    /// Drops, free of charge, a joker that is being confirmed.
    void endLevel();

private:
    SpecialButton& button(const char* name, void (Jokers::*handler)());
    bool puzzleOpen() const;
    bool removalLeft() const;

    void onRevealBtn();
    void onRemoveBtn();
    void onDurationBtn();
    void onNextBtn();

    /// Asks, takes the price and then runs `effect`; short of coins, it leads to the coin shop.
    void offer(JokerKind kind, int price, Callback effect);
    void revealLetter();
    void removeLetter();
    void onSkipBought(const Song& boughtFor);
    void skip();
    void reportUse(std::string_view joker) const;

    void shakeButton(const Object& button);
    void shakeIt(const Object& button);

    const Toolkit& kit_;
    GameState& state_;
    StoreManager& store_;
    Screen screen_;
    JokerPopup popup_;
    SpecialButton& revealButton_;
    SpecialButton& removeButton_;
    SpecialButton& durationButton_;
    SpecialButton& nextButton_;
    int skipsOwed_ = 0;  ///< Paid for, but granted after their song had gone.
    Owner level_;
};

}  // namespace game
