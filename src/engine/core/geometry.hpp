/// Points and rectangles, in content units with y pointing down.
#pragma once

namespace engine {

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(Point, Point) = default;
    friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
};

struct Size {
    double w = 0;
    double h = 0;

    friend bool operator==(Size, Size) = default;
};

/// Where an object's anchor (by default its centre) lies, and how large the object is.
struct Box {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
};

/// An upright rectangle by its edges.
struct Bounds {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    friend bool operator==(Bounds, Bounds) = default;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
};

}  // namespace engine
