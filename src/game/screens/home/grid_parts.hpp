/// The pieces that a grid of playlists is drawn from.
#pragma once

#include <string>

#include "engine/display/text.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

struct CategoryState;
struct Toolkit;

inline constexpr int gridColumns = 3;

enum class Badge { Locked, InProgress, Completed };

/// A playlist that is finished but locked shows the lock.
Badge badgeOf(const CategoryState& state);

ScrollView createGridView(const Toolkit& kit, const Group& parent,
                          double friction = ScrollViewOptions{}.friction);
/// Of a cell, counted from 0, within the grid's view.
Point cellPosition(const Toolkit& kit, int cell);

Text createTileTitle(const Toolkit& kit, const Group& tile, std::string name);
/// Only a playlist in progress shows its level.
Group createBadge(const Toolkit& kit, const Group& tile, Badge badge, int level);

/// The arrow and the words that point a new player at the tile whose centre is given.
void drawCoachHint(const Toolkit& kit, const Group& parent, Point tile);

}  // namespace game
