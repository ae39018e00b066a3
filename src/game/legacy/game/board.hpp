/// The twelve tiles and the answer's slots, and the rules by which a tile goes from one to the other.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/device/audio.hpp"
#include "game/legacy/game/letter.hpp"
#include "game/legacy/game/rack_part.hpp"
#include "game/legacy/game/reveal_stars.hpp"
#include "game/legacy/game_link.hpp"
#include "game/legacy/popups/tutorial.hpp"

namespace game::legacy {

struct LevelState;
struct Session;

/// Where a tile or a joker button lies on this device.
Box boardCell(const Toolkit& kit, int row, int column);

/// How many tiles the remove joker asks for: half of the fillers, and the odd one too the second time.
int tilesToRemove(int answerLength, bool removedBefore);

/// Slots count from 1 wherever they have a number, as they do in a save.
class Board : private Owner {
public:
    /// The tiles go on top of `view`, and the slots to its back.
    Board(const Toolkit& kit, const Session& session, LevelState& level, const Group& view);

    /// Empty slots for the answer, and the letters on the board.
    void deal(std::string_view answer, const BoardLetters& letters);
    /// Lays a saved placement over the board. What has been revealed or removed since then stays so.
    void restore(const std::vector<LetterPlacement>& placements);
    BoardSnapshot snapshot() const;
    /// One frame.
    void run();

    /// Fills an empty slot with its letter for good, or else redoes a taken one; says whether there was any.
    /// `wanted` names the slot, unless all are taken.
    bool reveal(std::optional<int> wanted = {});
    /// The slot exists and holds no revealed letter.
    bool isOpenSlot(int slot) const;
    /// Drops fillers from the board, and then from the slots.
    void removeFillers();
    bool CanRemove() const;

    bool isSolved() const;
    bool movingLetters() const;
    std::deque<Letter>& tiles() { return touchBoard_; }
    const std::deque<Letter>& tiles() const { return touchBoard_; }
    const std::vector<RackPart>& rack() const { return rack_; }

    Signal<> solved;
    /// The player has done something that the tutorial may be waiting for.
    Signal<TutorialStep> stepDone;

private:
    /// A press on a tile.
    void LettBehaviour(Letter& tile);
    void place(Letter& tile);
    void takeBack(Letter& tile);
    RackPart* GetFreeRack();
    void ReleaseRack(const Letter& tile);
    void sendHome(Letter& tile);
    void checkWhenStill();
    void CheckAnswer();
    /// Flashes the tiles in the slots.
    void RedFeedback();
    void play(const Sound& sound) const;

    RackPart* slotNumbered(int number);
    RackPart* slotToReveal();
    Letter* tileFor(const RackPart& slot);
    void revealInto(RackPart& slot, Letter& tile, Millis time);
    std::vector<Letter*> fillers();

    const Toolkit& kit_;
    const Session& session_;
    LevelState& level_;
    Group slots_;
    RevealStars stars_;
    std::deque<Letter> touchBoard_;
    std::vector<RackPart> rack_;
    Task check_;
};

}  // namespace game::legacy
