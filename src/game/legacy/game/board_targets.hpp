/// Shows the tutorial the tiles and buttons that its steps are about.
#pragma once

#include "game/legacy/popups/tutorial.hpp"

namespace game::legacy {

class Board;

class BoardTargets final : public TutorialTargets {
public:
    BoardTargets(const Board& board, Object revealButton, Object removeButton);

    std::vector<Object> targetsOf(TutorialStep step) const override;
    Point firstSlot() const override;

private:
    std::vector<Object> firstLetters() const;
    std::vector<Object> placedLetter() const;

    const Board& board_;
    Object revealButton_;
    Object removeButton_;
};

}  // namespace game::legacy
