/// A button that can pop: it grows and shrinks back, a step each frame.
#pragma once

#include "engine/widgets/button.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
class Dictionary;
}

namespace game::legacy {

class QuizBtn {
public:
    /// The label of `options` is a key of the string table.
    QuizBtn(const Dictionary& words, const Group& parent, ButtonOptions options, bool enabled = true);

    const Button& btn() const { return btn_; }

    /// One frame of the pop.
    void run();
    /// Shows the button and starts a pop.
    void appear();
    /// Hides it.
    void wait();

    void move(Point offset) const { btn_.moveBy(offset); }
    void moveTo(Point position) const { btn_.moveTo(position); }
    void deleteButton() const { btn_.remove(); }

private:
    enum class Pop { None, Growing, Shrinking };

    Button btn_;
    Pop pop_ = Pop::None;
};

/// Enabled and opaque, or disabled and half transparent.
void setAvailable(const Button& button, bool available);

}  // namespace game::legacy
