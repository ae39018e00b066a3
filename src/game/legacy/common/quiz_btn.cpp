/*
 * The pop is a small state machine: `appear` sets it growing, each `run` moves the scale one step,
 * and `wait` breaks it off.
 */
#include "game/legacy/common/quiz_btn.hpp"

#include "game/foundation/dictionary.hpp"

namespace game::legacy {
namespace {

constexpr double popScale = 1.4;
constexpr double popStep = 0.08;
/// The sum of the steps misses its end by a rounding error.
constexpr double slack = 1e-6;

}  // namespace

QuizBtn::QuizBtn(const Dictionary& words, const Group& parent, ButtonOptions options, bool enabled) {
    options.label = words.getText(options.label);
    if (options.font.empty()) options.font = "Arial";
    btn_ = Button::create(parent, options);
    btn_.setEnabled(enabled);
}

void QuizBtn::run() {
    if (pop_ == Pop::None) return;
    const double scale = btn_.xScale();
    // From 1, five steps reach 1.4. Four more lead down to 1.08, and the next call sets exactly 1
    // and ends the pop, so no rounding error stays in the scale.
    if (pop_ == Pop::Growing && scale < popScale - slack) {
        btn_.setScale(scale + popStep);
    } else if (scale - popStep > 1 + slack) {
        pop_ = Pop::Shrinking;
        btn_.setScale(scale - popStep);
    } else {
        pop_ = Pop::None;
        btn_.setScale(1);
    }
}

void QuizBtn::appear() {
    btn_.setAlpha(1);
    pop_ = Pop::Growing;
}

void QuizBtn::wait() {
    btn_.setAlpha(0);
    pop_ = Pop::None;
}

void setAvailable(const Button& button, bool available) {
    button.setEnabled(available);
    button.setAlpha(available ? 1 : 0.5);
}

}  // namespace game::legacy
