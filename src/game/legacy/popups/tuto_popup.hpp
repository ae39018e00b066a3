/// One overlay of the tutorial: an arrow and a text over the dimmed screen, which still takes touches,
/// through the hint too: the layout keeps the hint clear of the controls.
#pragma once

#include <vector>

#include "game/toolkit/slot_popup.hpp"

namespace game {
struct Toolkit;
}

namespace game::legacy {

class TutoPopup : public SlotPopup {
public:
    struct Look {
        int number = 0;  ///< Names the overlay and its frames.
        const char* textKey = "";
        Millis fadeInTime = 100ms;
        Millis fadeOutTime = 50ms;
        bool dimsAtOnce = true;
        /// How long the screen stays dark after the overlay has closed.
        Millis darkAfter{};
        Millis dimmerFadeOutTime{};
    };

    /// `dismissed` runs when something other than the tutorial closes the overlay.
    TutoPopup(const Toolkit& kit, const Group& view, Look look, Callback dismissed);

    /// Where the centre button of that record lies from the real record's centre.
    static constexpr Point fakeMiddleOffset{-1, 1};

    /// Adds a record to press, over the real one.
    void addFakeVinyl(const Callback& pressed) const;

    /// The arrow is placed from `origin`, and `targets` are lifted above the dimmer.
    void appear(Point origin, const std::vector<Object>& targets);
    void hide();
    void disappear() override;

private:
    const Toolkit& kit_;
    Look look_;
    Callback dismissed_;
    Group hint_;
};

}  // namespace game::legacy
