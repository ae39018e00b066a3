/// The three jokers of the earlier game screen: their buttons, their confirmation and their price.
#pragma once

#include <optional>
#include <string_view>

#include "game/legacy/common/quiz_btn.hpp"
#include "game/legacy/popups/jk_popup.hpp"

namespace game::legacy {

class Board;
class Coins;
class Library;
class RecordPlayer;
class ShopDoor;

class Jokers : private Owner {
public:
    struct Context {
        const Toolkit& kit;
        const Library& library;
        Coins& coins;
        ShopDoor& shopDoor;
        MusicManager& mManager;
        RecordPlayer& recordPlayer;
        Board& board;
    };

    Jokers(const Context& context, const Group& view, Button durationBtn);

    /// The reveal joker. It is free for a slot that is named, and in the tutorial.
    void RevealLetter(std::optional<int> slot = {});

    /// One frame.
    void run();
    /// Makes the remove button available if there is something to remove.
    void updateRemoveButton() const;
    /// Dims the buttons of what this level has no more of.
    void dimSpent();
    /// For a screen that is being shown.
    void present();
    /// For a new level: what the player can afford is available again.
    void renew();

    QuizBtn& revealButton() { return revealButton_; }
    /// The remove joker's.
    QuizBtn& giftButton() { return giftButton_; }

private:
    void onRevealRelease();
    void onRemoveRelease();
    void onDurationRelease();
    void offer(Joker kind);
    void use(Joker kind);
    void RemoveLetters();
    /// The duration joker.
    void UpPreviewLength();
    void CloseBonusPopup();
    void updateDurationButton() const;
    bool canPay(int price) const;
    void reportUse(std::string_view joker) const;
    int playlist() const;
    bool inTutorial() const;

    const Context context_;
    const Toolkit& kit_;
    Board& board_;
    QuizBtn revealButton_;
    QuizBtn giftButton_;
    Button durationBtn_;
    JkPopup bonusPopup_;
};

}  // namespace game::legacy
