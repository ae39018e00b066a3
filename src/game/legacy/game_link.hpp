/// What the rest of the earlier screens may ask of their game screen, which exists only once it was entered.
#pragma once

#include <vector>

#include "game/foundation/first_launch_profile.hpp"

namespace game::legacy {

/// Where the tiles lie, for a save.
struct BoardSnapshot {
    /// The removed tiles in board order, then the placed ones in slot order.
    std::vector<LetterPlacement> placements;
    /// The letter that each slot expects, and whether the tile in it was revealed.
    struct Slot {
        std::string answer;
        bool revealed = false;
    };
    std::vector<Slot> rack;
};

/// How the player came to the next level.
enum class Continuation {
    Button,        ///< The level-won popup's button.
    SavedBoard,    ///< A playlist's tile: its saved board is kept.
    WithEntrance,  ///< Any other way: the board's cells pop in one by one.
};

class GameControls {
public:
    /// Sets the next level up.
    virtual void nextCall(Continuation how) = 0;
    /// A skip has been bought: wins the level, or goes on from one that is won.
    virtual void onNextBtnRelease() = 0;
    /// Puts the playlist's saved placement back on the board.
    virtual void RemiseEnPlaceLetters() = 0;
    /// The free letter that a notification promised, if one is due.
    virtual void giveNotificationGift() = 0;
    /// After a reset: drops whatever is in flight, unloads the excerpt and sets the level up afresh.
    virtual void startOver() = 0;
    virtual void startExcerpt() = 0;
    /// The level-won popup's continue and listen buttons.
    virtual void setWinButtonsEnabled(bool enabled) = 0;
    /// Continues from the level-won popup, or closes the tutorial's first overlay; says whether it did.
    virtual bool takeBackKey() = 0;
    virtual BoardSnapshot snapshot() const = 0;

protected:
    ~GameControls() = default;
};

struct GameLink {
    /// Set by the game screen once its board is built, and cleared when it ends.
    GameControls* screen = nullptr;
};

}  // namespace game::legacy
