/// Walks a new player through the first level: the record, a letter in and out, and two jokers.
#pragma once

#include "engine/display/group.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

class SceneFiller;
class Touchboard;
struct Toolkit;

class Tutorial : private Owner {
public:
    Tutorial(const Toolkit& kit, Group view, const SceneFiller& elements, const Touchboard& board);

    /// Whether the tutorial is on and waits at that `tutorial_step`.
    bool waitsFor(int step) const;

    /// Dims all but the record, whose first touch runs `startLevel` and moves on to the board.
    void createTutoLaunchButton(Callback startLevel);
    /// These two follow a move of a letter, and do nothing outside their step.
    void checkTutoRack();
    void checkTutoBack();
    /// Points at the remove joker.
    void drawTuto6();
    /// Ends the tutorial.
    void drawTuto7();

    /// Takes the overlay away, whichever step it shows.
    void clear() const { tutoGroup_.remove(); }

private:
    void drawRecord(const Group& parent) const;
    /// Points at the board.
    void tutoSecondStep();
    /// Points at the reveal joker.
    void drawTuto5();
    void moveOnTo(int step);
    void newOverlay();

    const Toolkit& kit_;
    Group view_;
    const SceneFiller& elements_;
    const Touchboard& board_;
    Group tutoGroup_;
};

}  // namespace game
