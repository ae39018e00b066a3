/// A button that disables itself when pressed, until the action it started reports that it is done.
#pragma once

#include <functional>

#include "engine/widgets/button.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

class LayoutFrame;
class Log;
struct Foundation;

class SpecialButton : private Owner {
public:
    static constexpr double disabledAlpha = 0.3;

    /// `done` toggles the button each time it is called.
    using Action = std::function<void(Callback done)>;

    /// The frame's label is shown as written.
    SpecialButton(const Foundation& kit, const LayoutFrame& frame, const Group& group);

    void onClick(Action action);

    void enable();
    void disable(double alpha = disabledAlpha);
    void toggle();
    void show();
    /// A hidden button can still be pressed.
    void hide();

    bool active() const { return active_; }
    const Button& element() const { return element_; }

private:
    void onRelease();
    void setActive(bool active, double alpha);

    const Log& log_;
    Button element_;
    Action clickCallback_;
    bool visible_ = true;
    bool active_ = true;
};

}  // namespace game
