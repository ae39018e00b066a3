/*
 * Moves the decorations in and out by sliding and the joker buttons by scaling. Entry starts the
 * decorations at once and the buttons after the caller's delay; exit starts both together. Each
 * entry point first cancels what the other left pending, so a late hide cannot strike buttons that
 * have just been shown again.
 */
#include "game/screens/game/scenery.hpp"

#include "game/toolkit/scene_filler.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {
namespace {

struct Decor {
    const char* name;
    double slide;
    int turn;  ///< Among those of its side.
};

// The sign gives the direction: left-hand pieces move right to enter, right-hand ones move left.
constexpr double slideDistance = 100;
constexpr std::array<Decor, 5> decors{{
    {"left_cd", slideDistance, 0},
    {"left_headphones", slideDistance, 1},
    {"right_cd1", -slideDistance, 0},
    {"right_cd2", -slideDistance, 1},
    {"right_mic", -slideDistance, 2},
}};

constexpr Millis decorsLeaveTime = 10ms;
constexpr Millis buttonsShrinkTime = 100ms;
// Longer than the shrink, so a button vanishes only after it has finished shrinking.
constexpr Millis buttonsHideDelay = 200ms;

}  // namespace

Scenery::Scenery(const Toolkit& kit, const SceneFiller& elements)
    : Owner(kit.scheduler),
      kit_(kit),
      elements_(elements),
      buttons_{elements.group("next_group"), elements.group("duration_group"), elements.element("reveal_btn"),
               elements.element("remove_btn")} {}

void Scenery::appear(Millis delay, Callback buttonsShown) {
    cancelAll();
    after(delay, [this, buttonsShown = std::move(buttonsShown)] {
        appearButtons();
        // Runs as the pop-in begins, not when it ends, because appearButtons only starts the
        // animations.
        buttonsShown();
    });
    appearDecors();
}

void Scenery::disappear() {
    cancelAll();
    disappearDecors();
    disappearButtons();
}

void Scenery::appearButtons() const {
    for (const Object& button : buttons_) {
        button.setScale(button.xScale() * kit_.config.touchboard.startScale);
        button.setVisible(true);
        button.setAlpha(1);
        animate(button, {.scale = 1}, kit_.config.touchboard.appearTime);
    }
}

void Scenery::disappearButtons() const {
    for (const Object& button : buttons_) {
        animate(button, {.scale = kit_.config.touchboard.startScale}, buttonsShrinkTime);
        after(buttonsHideDelay, [button] { button.setVisible(false); });
    }
}

void Scenery::appearDecors() const {
    kit_.log("GAME", "Appear decors");
    for (const auto& [name, slide, turn] : decors) {
        const Object decor = elements_.element(name);
        decor.setVisible(true);
        // The slide is relative to the current place, so each entry starts from the layout
        // position. A piece resting at 50 always ends at 150; without the reset, a second entry
        // could carry it on to 250.
        decor.setX(restingX(name));
        animate(decor, {.x = decor.x() + slide},
                {.time = kit_.config.decorsAppearTime,
                 .delay = kit_.config.decorsAppearDelay * turn,
                 .easing = Easing::OutQuart});
    }
}

void Scenery::disappearDecors() const {
    for (const Decor& decor : decors) {
        const Object image = elements_.element(decor.name);
        // Where it rests, it would cross the next screen as this one slides out.
        animate(image, {.x = restingX(decor.name)}, decorsLeaveTime, [image] { image.setVisible(false); });
    }
}

// Reads the layout rather than the object, whose own x changes as it slides.
double Scenery::restingX(const char* decor) const {
    return kit_.layout.findFrame(decor, scene_names::game).x;
}

}  // namespace game
