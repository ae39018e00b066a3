/*
 * Turns a tutorial step into the display objects it points at, read from the board at the time of
 * the call. A tile counts as two objects, its `fond` and its `lett`, and a step without a target
 * gives an empty list.
 */
#include "game/legacy/game/board_targets.hpp"

#include "game/legacy/game/board.hpp"

namespace game::legacy {

BoardTargets::BoardTargets(const Board& board, Object revealButton, Object removeButton)
    : board_(board), revealButton_(std::move(revealButton)), removeButton_(std::move(removeButton)) {}

std::vector<Object> BoardTargets::targetsOf(TutorialStep step) const {
    switch (step) {
        case TutorialStep::Play:
            break;
        case TutorialStep::TapLetter:
            return firstLetters();
        case TutorialStep::TakeBack:
            return placedLetter();
        case TutorialStep::Reveal:
            return {revealButton_};
        case TutorialStep::Remove:
            return {removeButton_};
    }
    return {};
}

// Gives the default point when no answer has been dealt.
Point BoardTargets::firstSlot() const {
    return board_.rack().empty() ? Point{} : board_.rack().front().fond.position();
}

/// The tutorial's board is not shuffled: it begins with the answer.
std::vector<Object> BoardTargets::firstLetters() const {
    std::vector<Object> parts;
    for (const Letter& tile : board_.tiles()) {
        // Tiles come in order of id, so the loop can stop at the first one beyond the answer or
        // beyond the first row.
        if (tile.id() >= tilesPerRow || tile.id() >= std::ssize(board_.rack())) break;
        parts.insert(parts.end(), {tile.fond(), tile.lett()});
    }
    return parts;
}

std::vector<Object> BoardTargets::placedLetter() const {
    // Among tiles that can be taken back, the last in board order wins, not the last one placed.
    // If there is none, the second tile stands in.
    const Letter* last = &board_.tiles()[1];
    for (const Letter& tile : board_.tiles()) {
        if (tile.fixed() && !tile.revealed()) last = &tile;
    }
    return {last->fond(), last->lett()};
}

}  // namespace game::legacy
