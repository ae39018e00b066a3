/*
 * Turns layout frames into the parts of the playlist grid: the scroll view, the cell positions,
 * the titles, the badges and the hint for new players. The functions keep no state, so the grid
 * and the coach mark can share them and agree on where a tile lies.
 */
#include "game/screens/home/grid_parts.hpp"

#include <utility>

#include "engine/display/image.hpp"
#include "game/catalogue/category.hpp"
#include "game/toolkit/hint_card.hpp"
#include "game/toolkit/home_frames.hpp"

namespace game {
namespace {

constexpr double titleSize = 13;

const char* badgeFile(Badge badge) {
    if (badge == Badge::Locked) return "images/home_categories/badge_locked_playlist.png";
    if (badge == Badge::Completed) return "images/home_categories/badge_completed_playlist.png";
    return "images/home_categories/badge_inprogress_playlist.png";
}

}  // namespace

Badge badgeOf(const CategoryState& state) {
    // Checked before `finished`, since both can apply and the lock must win.
    if (!state.unlocked) return Badge::Locked;
    return state.finished ? Badge::Completed : Badge::InProgress;
}

ScrollView createGridView(const Toolkit& kit, const Group& parent, double friction) {
    const LayoutFrame& frame = homeFrame(kit, "scrollview_categories");
    // This frame gives its top left corner, but the box wants the centre: a frame at (0, 50) of
    // 320 by 400 has its centre at (160, 250).
    const Box box{frame.x + frame.w / 2, frame.y + frame.h / 2, frame.w, frame.h};
    ScrollView view = ScrollView::create(parent, {.box = box, .horizontal = false, .friction = friction});
    view.setName(frame.name);
    return view;
}

// Cells fill row by row. Cell 7 falls in column 7 % 3 = 1 and row 7 / 3 = 2, so it lies one column
// step and two row steps from the grid's origin.
Point cellPosition(const Toolkit& kit, int cell) {
    const LayoutFrame& grid = homeFrame(kit, "groups_categories");
    const int column = cell % gridColumns;
    const int row = cell / gridColumns;
    return {grid.x + column * grid.number("ecart_x"), grid.y + row * grid.number("ecart_y")};
}

Text createTileTitle(const Toolkit& kit, const Group& tile, std::string name) {
    const LayoutFrame& frame = homeFrame(kit, "titre_categories");
    return Text::create(tile, {.text = std::move(name),
                               .x = frame.x,
                               .y = frame.y,
                               .font = kit.fd.getFont("h"),
                               .fontSize = titleSize,
                               .color = black,
                               .maxWidth = frame.number("maxWidth")});
}

Group createBadge(const Toolkit& kit, const Group& tile, Badge badge, int level) {
    const LayoutFrame& frame = homeFrame(kit, "badge_categories");
    Group group = Group::create(tile, frame.position());
    group.setName("badge");
    // The position (0, 0) is that of the group, which already stands where the layout puts the
    // badge.
    Image::create(group, badgeFile(badge), {0, 0, frame.w, frame.h});
    if (badge != Badge::InProgress) return group;

    Text::create(group, {.text = std::to_string(level),
                         .x = frame.number("x_offset"),
                         .y = frame.number("y_offset"),
                         .font = kit.fd.getFont("m"),
                         .fontSize = frame.number("font_size"),
                         .maxWidth = frame.number("maxWidth")});
    return group;
}

void drawCoachHint(const Toolkit& kit, const Group& parent, Point tile) {
    const Image arrow = Image::create(parent, "images/Tuto/arrow1.png", homeFrame(kit, "arrow_tuto").box());
    // The layout gives the arrow's place relative to the tile. It must be moved before the card is
    // drawn, which takes the arrow's final position.
    arrow.moveBy(tile);
    // Turns the picture upside down.
    arrow.setScale(1, -1);

    const LayoutFrame& frame = homeFrame(kit, "text_tuto");
    drawHintCard(kit, parent, "tuto_menu", frame, arrow.position(), frame.number("font_size"));
}

}  // namespace game
