/// Rectangles, circles and polygons.
#pragma once

#include <vector>

#include "engine/display/group.hpp"

namespace engine {

class Shape : public Object {
public:
    using Object::Object;

    static Shape rect(const Group& parent, Box box, Color fill = white, double cornerRadius = 0);
    /// Hit only within its radius.
    static Shape circle(const Group& parent, Point centre, double radius, Color fill = white);

    /// Any simple polygon. The centre of its bounding box lies at `position`, and `image` is stretched
    /// across that box.
    static Shape polygon(const Group& parent, Point position, const std::vector<Point>& corners,
                         const FileRef& image);
};

}  // namespace engine
