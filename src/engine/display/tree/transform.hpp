/// Maps points from one space to another, and the rectangle arithmetic that goes with it.
#pragma once

#include <optional>

#include "engine/core/geometry.hpp"

namespace engine {

struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    /// Scales, then turns clockwise, then moves.
    static Transform of(Point position, double degrees, double xScale, double yScale);

    Point apply(Point point) const;
    /// The upright rectangle around the result.
    Bounds apply(Bounds bounds) const;
    /// None when an axis is scaled to nothing.
    std::optional<Transform> inverse() const;

    double xScale() const;
    double yScale() const;
    /// Not turned, though perhaps flipped.
    bool upright() const;

    /// Applies `inner` first.
    Transform operator*(const Transform& inner) const;
    friend bool operator==(const Transform&, const Transform&) = default;
};

Bounds centredBounds(Size size);
Bounds unionOf(Bounds a, Bounds b);
/// May be empty.
Bounds intersectionOf(Bounds a, Bounds b);
bool isEmpty(Bounds bounds);
bool covers(Bounds outer, Bounds inner);

/// To the nearest pixel edge. Two values that differ only by a rounding error go the same way.
double snapped(double value);
Bounds snapped(Bounds bounds);

}  // namespace engine
