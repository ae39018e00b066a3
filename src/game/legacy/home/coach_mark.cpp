/*
 * Lays a dimming sheet over the home screen, with a copy of the first playlist's tile on top that
 * answers taps. All of it hangs from one group, which the destructor removes. drawTile may run
 * again at any time to refresh the copy.
 */
#include "game/legacy/home/coach_mark.hpp"

#include <utility>

#include "engine/display/shape.hpp"
#include "game/legacy/file_names.hpp"
#include "game/legacy/state.hpp"
#include "game/screens/home/grid_parts.hpp"
#include "game/toolkit/cover.hpp"
#include "game/toolkit/home_frames.hpp"

namespace game::legacy {
namespace {

constexpr double dimAlpha = 0.5;

}  // namespace

CoachMark::CoachMark(const Toolkit& kit, const Connection& connection, const Group& view, Callback onTap)
    : Owner(kit.scheduler), kit_(kit), connection_(connection), group_(Group::create(view)) {
    const LayoutFrame& frame = homeFrame(kit, "tutorial");
    const Shape dimmer = Shape::rect(group_, frame.box(), black);
    dimmer.setAlpha(dimAlpha);
    // Touches on the dimmed area stop here, so the grid behind cannot be used; tile_ is created
    // later and lies in front.
    dimmer.swallowInput();

    tile_ = Group::create(group_, cellPosition(kit, 0) + Point{0, frame.number("ecart_calage_y")});
    tile_.setName("JaquetteTuto");
    // The tap belongs to the group, not to the cover, so it survives the clearing of children in
    // drawTile.
    tile_.onTap(*this, std::move(onTap));
    drawTile();
    drawCoachHint(kit, group_, tile_.position());
}

CoachMark::~CoachMark() {
    group_.remove();
}

void CoachMark::drawTile() const {
    // Without this, each redraw would stack another cover and badge on the old ones.
    tile_.removeChildren();
    const Size size = homeFrame(kit_, "jaquette_categories").size();
    createCover(tile_, documents::tileCover(1), {0, 0, size.w, size.h}, tileMask);
    if (!connection_.isReachable) return;

    const LayoutFrame& frame = homeFrame(kit_, "tutorial");
    const Group badge = createBadge(kit_, tile_, Badge::InProgress, 1);
    badge.setY(frame.number("offset_y_badge") - frame.number("ecart_calage_y") / 2);
}

}  // namespace game::legacy
