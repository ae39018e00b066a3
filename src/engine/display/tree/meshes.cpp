/*
 * Builds triangles whose corners are already in pixels. Rectangles become a plain quad, which can
 * be snapped afterwards. Outlines are tidied into clockwise order, cut into triangles and given a
 * border about one pixel wide whose coverage falls from 1 to 0, which smooths the edge. Cutting
 * and bordering both rely on that order, so tidying must come first.
 */
#include "engine/display/tree/meshes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>

namespace engine {

namespace {

constexpr double samePointDistance = 0.01;
constexpr double halfPixel = 0.5;

// Positive when b points clockwise from a on the screen, where y grows downwards: (1,0) and (0,1)
// give 1.
double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}

double length(Point vector) {
    return std::hypot(vector.x, vector.y);
}

/// In pixels, clockwise on the screen, and without repeated points.
std::vector<Point> tidied(const std::vector<Point>& outline, const Transform& toPixels) {
    std::vector<Point> points;
    for (const Point corner : outline) {
        const Point point = toPixels.apply(corner);
        if (points.empty() || length(point - points.back()) > samePointDistance) points.push_back(point);
    }
    if (points.size() > 1 && length(points.front() - points.back()) <= samePointDistance) points.pop_back();

    double area = 0;
    // Sums to twice the signed area, positive when clockwise: (0,0), (10,0), (10,10) gives 100. A
    // mirroring transform turns the order round, so this is measured after it.
    for (std::size_t i = 0; i < points.size(); ++i) area += cross(points[i], points[(i + 1) % points.size()]);
    if (area < 0) std::ranges::reverse(points);
    return points;
}

bool strictlyInside(Point point, Point a, Point b, Point c) {
    return cross(b - a, point - a) > 0 && cross(c - b, point - b) > 0 && cross(a - c, point - c) > 0;
}

/// Cuts off one ear after another. A corner on the cut itself also rules an ear out.
std::vector<int> triangulated(const std::vector<Point>& points) {
    std::vector<int> left(points.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<int> triangles;
    std::size_t at = 0;
    // After a full round without an ear the loop ends, so an outline that crosses itself may yield
    // fewer triangles but cannot hang.
    for (std::size_t misses = 0; left.size() >= 3 && misses < left.size();) {
        at %= left.size();
        const int before = left[(at + left.size() - 1) % left.size()];
        const int tip = left[at];
        const int after = left[(at + 1) % left.size()];
        const Point a = points[before];
        const Point b = points[tip];
        const Point c = points[after];
        const auto inTheWay = [&](int other) {
            if (other == before || other == tip || other == after) return false;
            const Point point = points[other];
            const bool onCut = std::abs(cross(a - c, point - c)) < samePointDistance &&
                               cross(b - a, point - a) > 0 && cross(c - b, point - b) > 0;
            return onCut || strictlyInside(point, a, b, c);
        };
        // Zero is allowed so that a corner on a straight edge can be cut off as a flat triangle
        // and does not linger.
        if (cross(b - a, c - b) >= 0 && std::ranges::none_of(left, inTheWay)) {
            triangles.insert(triangles.end(), {before, tip, after});
            left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return triangles;
}

Point outwardNormal(Point from, Point to) {
    const Point along = to - from;
    // The points must differ, or this divides by zero; tidied keeps neighbours more than 0.01
    // apart.
    return {along.y / length(along), -along.x / length(along)};
}

/// How far a corner moves when both its edges move out by half a pixel; a sharp one is held back.
Point fringeAt(Point before, Point corner, Point after) {
    const Point first = outwardNormal(before, corner);
    const Point second = outwardNormal(corner, after);
    // At a right angle between upright edges the reach is 0.5, which moves the corner half a pixel
    // along both axes. Corners sharper than 60 degrees meet the floor of 0.5, which keeps the move
    // within one pixel and the divisor off zero.
    const double reach = halfPixel / std::max(1 + first.x * second.x + first.y * second.y, 0.5);
    return {(first.x + second.x) * reach, (first.y + second.y) * reach};
}

}  // namespace

Mesh quad(Bounds box, const Transform& toPixels, Bounds part) {
    return {{{toPixels.apply(Point{box.left, box.top}), {part.left, part.top}},
             {toPixels.apply(Point{box.right, box.top}), {part.right, part.top}},
             {toPixels.apply(Point{box.right, box.bottom}), {part.right, part.bottom}},
             {toPixels.apply(Point{box.left, box.bottom}), {part.left, part.bottom}}},
            {0, 1, 2, 0, 2, 3}};
}

void snapToPixels(Mesh& mesh) {
    for (auto& vertex : mesh.vertices) vertex.at = {snapped(vertex.at.x), snapped(vertex.at.y)};
}

Mesh smoothPolygon(const std::vector<Point>& outline, Bounds box, const Transform& toPixels) {
    const auto points = tidied(outline, toPixels);
    const auto toLocal = toPixels.inverse();
    if (points.size() < 3 || !toLocal || isEmpty(box)) return {};

    const auto vertexAt = [&](Point pixel, double coverage) {
        const Point local = toLocal->apply(pixel);
        return Vertex{
            pixel, {(local.x - box.left) / box.width(), (local.y - box.top) / box.height()}, coverage};
    };
    const int count = static_cast<int>(points.size());
    // The inner ring comes first, in the order of the points, so the indices from triangulated fit
    // it; the outer ring follows. With 4 points, corner 0 adds the border triangles 0, 4, 5 and 0,
    // 5, 1.
    Mesh mesh{std::vector<Vertex>(2 * points.size()), triangulated(points)};
    for (int i = 0; i < count; ++i) {
        const int next = (i + 1) % count;
        const Point fringe = fringeAt(points[(i + count - 1) % count], points[i], points[next]);
        mesh.vertices[i] = vertexAt(points[i] - fringe, 1);
        mesh.vertices[count + i] = vertexAt(points[i] + fringe, 0);
        mesh.triangles.insert(mesh.triangles.end(), {i, count + i, count + next, i, count + next, next});
    }
    return mesh;
}

std::vector<Point> roundedOutline(Bounds box, Size cornerRadii, double pixelScale) {
    const double xRadius = std::min(cornerRadii.w, box.width() / 2);
    const double yRadius = std::min(cornerRadii.h, box.height() / 2);
    // The gap between a chord and its arc stays near a tenth of a pixel.
    const double needed = 2 * std::sqrt(std::max({xRadius, yRadius, 0.0}) * pixelScale);
    // Radius 25 at scale 1 gives 10 steps, so 11 points a corner. A radius of 0 repeats each
    // corner, and tidied drops such repeats.
    const int steps = static_cast<int>(std::clamp(needed, 2.0, 48.0));
    // Listed in the order in which the angle sweeps, clockwise from bottom right, so the arcs join
    // up without crossing.
    const Point centres[] = {{box.right - xRadius, box.bottom - yRadius},
                             {box.left + xRadius, box.bottom - yRadius},
                             {box.left + xRadius, box.top + yRadius},
                             {box.right - xRadius, box.top + yRadius}};
    std::vector<Point> outline;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const double angle = (corner + static_cast<double>(step) / steps) * std::numbers::pi / 2;
            outline.push_back(centres[corner] + Point{xRadius * std::cos(angle), yRadius * std::sin(angle)});
        }
    }
    return outline;
}

bool polygonContains(const std::vector<Point>& outline, Point point) {
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Point a = outline[i];
        const Point b = outline[(i + 1) % outline.size()];
        // Counts the edges crossed to the right of the point; an odd number means inside. With one
        // end exclusive, an outline that passes through the ray at a corner counts once there.
        // Level edges never straddle, so the division below is by a nonzero height.
        const bool straddles = (a.y > point.y) != (b.y > point.y);
        if (straddles && point.x < a.x + (point.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

}  // namespace engine
