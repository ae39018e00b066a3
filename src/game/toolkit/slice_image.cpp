/*
 * Builds a picture from nine pieces so that its size can change while its corners keep their
 * shape. newImage cuts both axes into three bands with cut and makes one piece where each row
 * crosses a column. changeSize later finds the pieces by their index among the group's children, 3
 * * row + column. The order of creation therefore matters to both, and nothing may be put in front
 * of the pieces.
 */
#include "game/toolkit/slice_image.hpp"

#include <algorithm>
#include <array>

#include "engine/display/image.hpp"
#include "game/foundation/log.hpp"
#include "game/toolkit/layout_frame.hpp"

namespace game::sliceImage {
namespace {

constexpr std::size_t bands = 3;
constexpr std::size_t middle = 1;
constexpr std::size_t centrePiece = 4;

/// One of the three columns or rows: what it shows of the picture, and where it is drawn.
struct Band {
    double from;
    double to;
    double length;
    // An anchor of 1 holds a band by its far edge and 0 by its near edge, so the outer bands stay
    // attached to the middle one.
    double anchor;
    double position;
};

/// Cuts a length at `first` and `second`; the band between them takes up the change to `newLength`.
std::array<Band, bands> cut(double first, double second, double ownLength, double newLength, double anchor) {
    // With cuts at 10 and 30 in a length of 40 drawn at 100, the middle band grows from 20 to 80.
    // At anchor 0.5 it is centred on 0, the first band ends at -40 and the last begins at 40. When
    // the new length has no room for the outer bands, the middle gets 0 and the result stays
    // longer than asked.
    const double stretched = std::max(second - first + newLength - ownLength, 0.0);
    const double centre = newLength / 2 - anchor * newLength;
    return {Band{0, first, first, 1, centre - stretched / 2}, Band{first, second, stretched, 0.5, centre},
            Band{second, ownLength, ownLength - second, 0, centre + stretched / 2}};
}

std::string_view nameOf(Side side) {
    // The order must match that of Side, whose values serve as indices.
    constexpr std::array<std::string_view, 4> names{"top", "bottom", "left", "right"};
    return names[static_cast<std::size_t>(side)];
}

}  // namespace

Slices Slices::fromFrame(const LayoutFrame& frame) {
    return {.imageName = frame.text("imageName"),
            .defaultSize = frame.part("defaultSize").size(),
            .insets = insetsOf(frame),
            .newSize = frame.part("newSize").size(),
            .anchor = {frame.number("anchorX", 0.5), frame.number("anchorY", 0.5)}};
}

Bounds Slices::insetsOf(const LayoutFrame& frame) {
    return {frame.number("left"), frame.number("top"), frame.number("right"), frame.number("bottom")};
}

Group newImage(const Group& parent, const Slices& slices) {
    const auto& [file, own, insets, size, anchor] = slices;
    Group image = Group::create(parent);
    for (const Band& row : cut(insets.top, insets.bottom, own.h, size.h, anchor.y)) {
        for (const Band& column : cut(insets.left, insets.right, own.w, size.w, anchor.x)) {
            const Image piece =
                Image::createPart(image, file, own, {column.from, row.from, column.to, row.to});
            piece.setSize({column.length, row.length});
            piece.setAnchor(column.anchor, row.anchor);
            piece.moveTo({column.position, row.position});
        }
    }
    return image;
}

Group createImage(const Group& parent, const FileRef& image, Size defaultSize,
                  std::initializer_list<Point> innerCorners, Size size) {
    // Starts inside out, with left at the full width and right at 0, so that corners within the
    // picture replace these bounds. Their order is free and two opposite ones are enough: (30, 30)
    // and (10, 10) give left 10, top 10, right 30 and bottom 30.
    Bounds inner{defaultSize.w, defaultSize.h, 0, 0};
    for (const Point corner : innerCorners) {
        inner = {std::min(inner.left, corner.x), std::min(inner.top, corner.y),
                 std::max(inner.right, corner.x), std::max(inner.bottom, corner.y)};
    }
    return newImage(parent,
                    {.imageName = image, .defaultSize = defaultSize, .insets = inner, .newSize = size});
}

void changeSize(const Owner& owner, const Log& log, const Group& image, double newSize, Millis duration,
                Side side, Callback done) {
    log.print("Launching changing " + std::string(nameOf(side)));
    const std::vector<Object> pieces = image.children();
    // With fewer than nine pieces nothing moves, and `done` is not called.
    if (pieces.size() < bands * bands) return;

    const bool vertical = side == Side::Top || side == Side::Bottom;
    const auto lengthOf = [&](std::size_t i) { return vertical ? pieces[i].height() : pieces[i].width(); };
    // The step from the centre piece to its neighbours on the axis: pieces 1, 4 and 7 for a
    // height, 3, 4 and 5 for a width.
    const std::size_t stride = vertical ? bands : 1;
    const double centre = lengthOf(centrePiece);
    // Rows of 10, 80 and 10 make 100. A new height of 40 then gives a growth of -60, but for 10 it
    // is held at -80: the middle row reaches 0 and the image stays 20 high.
    const double current = lengthOf(centrePiece - stride) + centre + lengthOf(centrePiece + stride);
    // The centre piece shrinks no further than to a height of 0, or a width of 1.
    const double growth = std::max(newSize - current, (vertical ? 0 : 1) - centre);

    const bool towardsStart = side == Side::Top || side == Side::Left;
    // Growing by 60 towards the top moves the top row up by 60 and the middle row, which is held
    // by its centre, up by 30, while the bottom row stays.
    const std::array<double, bands> shifts =
        towardsStart ? std::array{-growth, -growth / 2, 0.0} : std::array{0.0, growth / 2, growth};
    for (std::size_t i = 0; i < bands * bands; ++i) {
        const std::size_t band = vertical ? i / bands : i % bands;
        const double length = lengthOf(i) + (band == middle ? growth : 0);
        const Tween to = vertical ? Tween{.y = pieces[i].y() + shifts[band], .height = length}
                                  : Tween{.x = pieces[i].x() + shifts[band], .width = length};
        // Only the last piece carries `done`, so it is handed over once and not nine times.
        owner.animate(pieces[i], to, duration, i + 1 == bands * bands ? std::exchange(done, {}) : Callback());
    }
}

}  // namespace game::sliceImage
