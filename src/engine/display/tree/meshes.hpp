/// Turns rectangles and outlines into triangles.
#pragma once

#include <vector>

#include "engine/device/renderer.hpp"
#include "engine/display/tree/transform.hpp"

namespace engine {

inline constexpr Bounds wholePicture{0, 0, 1, 1};

/// Shows `part` of a picture, in fractions of its size, across `box`.
Mesh quad(Bounds box, const Transform& toPixels, Bounds part = wholePicture);

/// Moves the corners of an upright quad to pixel edges.
void snapToPixels(Mesh& mesh);

/// A simple polygon with smooth edges, a picture stretched across `box`.
Mesh smoothPolygon(const std::vector<Point>& outline, Bounds box, const Transform& toPixels);

/// With as many points as it takes to look round at `pixelScale`.
std::vector<Point> roundedOutline(Bounds box, Size cornerRadii, double pixelScale);

bool polygonContains(const std::vector<Point>& outline, Point point);

}  // namespace engine
