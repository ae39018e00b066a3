/*
 * Lays a dark sheet, a tappable picture of a tile and a hint over the view. The object's lifetime
 * is the hint's: the destructor takes it all down, so the owner ends it by destroying the object.
 */
#include "game/screens/home/coach_mark.hpp"

#include <utility>

#include "game/screens/home/grid_parts.hpp"
#include "game/toolkit/cover.hpp"
#include "game/toolkit/home_frames.hpp"
#include "game/toolkit/screen_helpers.hpp"

namespace game {
namespace {

constexpr double tileDrop = 5;

}  // namespace

CoachMark::CoachMark(const Toolkit& kit, const Group& view, Point firstCell, Callback onTap)
    : Owner(kit.scheduler), kit_(kit), group_(Group::create(view)) {
    kit.log("TUTO", "Draw tuto");
    group_.setName("coach_mark");
    darkBg(kit.display, group_).setSize(kit.layout.findFrame("dark_bg", "joker_popup").size());

    const Size size = homeFrame(kit, "jaquette_categories").size();
    // The cell's y is taken as the tile's top edge, while the button is placed by its centre. A
    // cell at y 80 with a tile 90 high gives 80 + 45 + 5 = 130.
    const Point at = firstCell + Point{0, size.h / 2 + tileDrop};
    const Button tile =
        Button::create(group_, {.box = {at.x, at.y, size.w, size.h}, .defaultFile = "songs/1/thumbnail.png"});
    tile.setName("coach_tile");
    tile.setMask(tileMask);
    tile.onRelease(*this, std::move(onTap));
    drawCoachHint(kit, group_, at);
}

CoachMark::~CoachMark() {
    for (const Object& element : group_.children()) {
        // The card behind the text goes with the text.
        if (element.name() != "hint_card") kit_.log("TUTO", "Remove element");
        element.remove();
    }
    group_.remove();
}

}  // namespace game
