/// The loading panel: a picture that fills up while something is downloaded.
#pragma once

#include "engine/core/signal.hpp"
#include "game/toolkit/slot_popup.hpp"

namespace game {
struct Toolkit;
}

namespace game::legacy {

/// It stays on the stage, so that it shows over whichever screen is up.
class LoaderPopup : public SlotPopup {
public:
    explicit LoaderPopup(const Toolkit& kit);

    void appear();
    /// `appear`, and the endless filling starts after `delay`.
    void appearAnimated(Millis delay = {});
    /// `closed` follows even when the panel was not up: whoever waits for a download goes on from there.
    void disappear() override;

    /// Fills the picture up to that height.
    void setMaskPos(double height) const;
    double fillHeight() const;
    /// Fills the picture over and over, from that percentage on.
    void AnimationLoop(double percent = 0);

    /// The panel has faded and left the slot.
    Signal<> closed;

private:
    Object fill_;
    Task loop_;
    Task closing_;
};

}  // namespace game::legacy
