/*
 * Builds a ring of dots whose opacity fades round the circle, then turns the whole ring in steps
 * of one dot. The repeating task belongs to the `Owner` that serves as the widget's state, so the
 * turning lasts as long as that state.
 */
#include "engine/widgets/spinner.hpp"

#include <cmath>
#include <numbers>

#include "engine/display/display.hpp"
#include "engine/display/shape.hpp"

namespace engine {
namespace {

constexpr int dotCount = 10;
constexpr double dotShare = 0.09;  ///< A dot's radius, of the diameter.
constexpr double faintestDot = 0.15;
constexpr Millis stepTime = 80ms;

}  // namespace

Spinner Spinner::create(const Group& parent, Point centre, double diameter, Color color) {
    if (!parent) return {};
    const Group group = Group::createSized(parent, {centre.x, centre.y, diameter, diameter});
    const Group ring = Group::create(group, {diameter / 2, diameter / 2});

    const double dotRadius = diameter * dotShare;
    const double reach = diameter / 2 - dotRadius;
    // Counting from 1 puts the last dot at the top with full opacity. The first sits 36 degrees
    // past it at 0.235, a tenth of the way up from `faintestDot`.
    for (int dot = 1; dot <= dotCount; ++dot) {
        const double share = static_cast<double>(dot) / dotCount;
        const double angle = 2 * std::numbers::pi * share;
        Shape::circle(ring, {reach * std::sin(angle), -reach * std::cos(angle)}, dotRadius, color)
            .setAlpha(std::lerp(faintestDot, 1.0, share));
    }

    const auto state = std::make_shared<Owner>(parent.display()->scheduler());
    state->every(stepTime, [ring] { ring.setRotation(std::fmod(ring.rotation() + 360.0 / dotCount, 360)); });
    return {group, state};
}

}  // namespace engine
