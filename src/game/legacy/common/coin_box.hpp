/// The coin counter in the top bar. It follows the coins by itself, and a tap on it leads to the shop.
#pragma once

#include <array>

#include "engine/core/owner.hpp"
#include "engine/display/group.hpp"
#include "engine/display/text.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
class LayoutFrame;
struct Toolkit;
}  // namespace game

namespace game::legacy {

class Coins;
class ShopDoor;

class CoinBox : private Owner {
public:
    /// The tap zone is `zoneHeight` times as high as the box.
    CoinBox(const Toolkit& kit, Coins& coins, ShopDoor& door, const Group& parent, double zoneHeight);

    const Group& group() const { return group_; }
    /// Lies beside the group, in the same parent. It does nothing while a popup holds the slot.
    const Object& TouchZoneCoins() const { return touchZone_; }

    /// Shows the coins as they are now.
    void refresh() const;

private:
    const LayoutFrame& frame(std::string_view name) const;
    void createText();
    void createBackground() const;
    /// Keeps the coin icons beside the number as that changes its width.
    void PlacerCoins() const;

    const Toolkit& kit_;
    const Coins& coins_;
    Group group_;
    Text text_;
    std::array<Object, 4> icons_;
    Object touchZone_;
};

}  // namespace game::legacy
