/*
 * Carries points and rectangles between spaces described by two axis vectors and an origin, and
 * does edge arithmetic on bounds. Composing and inverting both reuse the point form of apply, so a
 * change to how the axes are laid out must be made in all of them together.
 */
#include "engine/display/tree/transform.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr double negligible = 1e-9;
}

Transform Transform::of(Point position, double degrees, double xScale, double yScale) {
    if (degrees == 0) return {{xScale, 0}, {0, yScale}, position};
    // The remainder keeps its sign and drops whole turns, so 450 becomes 90 and -450 becomes -90.
    const double radians = std::fmod(degrees, 360) * std::numbers::pi / 180;
    const double cosine = std::cos(radians);
    const double sine = std::sin(radians);
    return {{cosine * xScale, sine * xScale}, {-sine * yScale, cosine * yScale}, position};
}

Point Transform::apply(Point point) const {
    return {origin.x + xAxis.x * point.x + yAxis.x * point.y,
            origin.y + xAxis.y * point.x + yAxis.y * point.y};
}

Bounds Transform::apply(Bounds bounds) const {
    const Point centre = apply(bounds.centre());
    // Both sides of the rectangle add to its new width, whatever their direction. A 4 by 2
    // rectangle turned by 90 degrees gets a half width of 1 and a half height of 2.
    const double halfWidth = (std::abs(xAxis.x * bounds.width()) + std::abs(yAxis.x * bounds.height())) / 2;
    const double halfHeight = (std::abs(xAxis.y * bounds.width()) + std::abs(yAxis.y * bounds.height())) / 2;
    return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
}

std::optional<Transform> Transform::inverse() const {
    const double determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    // The determinant is negative for a flipped axis, hence the absolute value.
    if (std::abs(determinant) < negligible) return std::nullopt;
    Transform result{{yAxis.y / determinant, -xAxis.y / determinant},
                     {-yAxis.x / determinant, xAxis.x / determinant}};
    // The origin of the result is still zero here, so apply uses the inverted axes alone. With
    // scale 2 and origin 10 this gives -5, and 12 maps back to 1.
    result.origin = Point{} - result.apply(origin);
    return result;
}

double Transform::xScale() const {
    return std::hypot(xAxis.x, xAxis.y);
}

double Transform::yScale() const {
    return std::hypot(yAxis.x, yAxis.y);
}

bool Transform::upright() const {
    return std::abs(xAxis.y) < negligible && std::abs(yAxis.x) < negligible;
}

Transform Transform::operator*(const Transform& inner) const {
    // Axes are directions, so they must be turned and scaled but not moved; the origin, a point,
    // gets the full transform.
    const Transform turn{xAxis, yAxis};
    return {turn.apply(inner.xAxis), turn.apply(inner.yAxis), apply(inner.origin)};
}

Bounds centredBounds(Size size) {
    return {-size.w / 2, -size.h / 2, size.w / 2, size.h / 2};
}

Bounds unionOf(Bounds a, Bounds b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

Bounds intersectionOf(Bounds a, Bounds b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

bool isEmpty(Bounds bounds) {
    // Negating the test makes bounds with a NaN edge count as empty too.
    return !(bounds.right > bounds.left && bounds.bottom > bounds.top);
}

bool covers(Bounds outer, Bounds inner) {
    return outer.contains({inner.left, inner.top}) && outer.contains({inner.right, inner.bottom});
}

double snapped(double value) {
    constexpr double justOverHalf = 0.500123;
    // 2.4999 and 2.5 both become 3, while 2.4998 becomes 2; -2.5 goes up to -2.
    return std::floor(value + justOverHalf);
}

Bounds snapped(Bounds bounds) {
    return {snapped(bounds.left), snapped(bounds.top), snapped(bounds.right), snapped(bounds.bottom)};
}

}  // namespace engine
