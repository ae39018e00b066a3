/// Nine-slice images: they stretch to any size while their corners keep theirs.
#pragma once

#include "engine/display/group.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
class LayoutFrame;
class Log;
}  // namespace game

namespace game::sliceImage {

struct Slices {
    static Slices fromFrame(const LayoutFrame& frame);
    /// The four lines that a frame gives as `left`, `top`, `right` and `bottom`.
    static Bounds insetsOf(const LayoutFrame& frame);

    FileRef imageName;
    Size defaultSize;
    Bounds insets;  ///< The part that stretches, measured from the picture's top-left corner.
    Size newSize;
    Point anchor{0.5, 0.5};
};

enum class Side { Top, Bottom, Left, Right };

/// A group of nine pieces, row by row, whose origin is the image's anchor.
Group newImage(const Group& parent, const Slices& slices);

/// The same, centred, from the four corners of the part that stretches.
Group createImage(const Group& parent, const FileRef& image, Size defaultSize,
                  std::initializer_list<Point> innerCorners, Size size);

/// Moves one side until the image is `newSize` high, or wide; the opposite side stays.
void changeSize(const Owner& owner, const Log& log, const Group& image, double newSize, Millis duration = {},
                Side side = Side::Top, Callback done = {});

}  // namespace game::sliceImage
