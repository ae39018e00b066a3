/// The base of the popups of the older style: a panel over a dimmer, built once, that takes the popup slot.
#pragma once

#include <string>

#include "engine/widgets/button.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

class PopupSlot;

class SlotPopup : public Owner {
public:
    static constexpr Millis fadeTime = 150ms;
    static constexpr double dimmerAlpha = 0.8;

    ~SlotPopup() override;

    virtual void disappear() = 0;

    /// Holds the dimmer and the panel. It starts on the stage.
    const Group& group() const { return group_; }
    const Object& darkEffect() const { return darkEffect_; }

    /// From its opening until it begins to close.
    bool isOpen() const { return open_; }

    /// Sets the dimmer at once, whatever fade it is in; popups hand the darkness on to each other this way.
    void setDimmer(double alpha);

protected:
    /// What becomes of the popup that holds the slot.
    enum class Previous { Closes, Stays };

    /// Dimmer and panel start at alpha 0.
    SlotPopup(Display& display, PopupSlot& slot, std::string name);

    /// The parts go here, in content coordinates.
    const Group& panel() const { return panel_; }
    PopupSlot& slot() const { return slot_; }

    /// The usual close button, centred on the background's top-right corner.
    Button createCloseButton(const Object& background, Callback onRelease) const;

    /// Closes any other popup in the slot, whose dimmer goes at once. Says whether there was one.
    bool closeOther();

    /// Takes the slot, comes to the front and darkens the screen. The panel is left to the caller.
    void takeSlot(Previous previous = Previous::Closes);
    /// `takeSlot`, and the panel fades in.
    void fadeIn(Previous previous = Previous::Closes);

    /// The dimmer fades and the panel takes no more input. The panel's way out is left to the caller.
    /// After `time` the popup leaves the slot and `closed` runs, unless it has been opened again.
    void leaveSlot(Millis time, Callback closed = {});
    /// `leaveSlot`, and the panel fades out.
    void fadeOut(Callback closed = {});

private:
    PopupSlot& slot_;
    Group group_;
    Object darkEffect_;
    Group panel_;
    Object shield_;
    Task leaving_;
    bool open_ = false;
};

}  // namespace game
