/*
 * Leads to the coin shop by three ways that differ in what they ask first. `inappCall` checks the
 * screen, the popup slot and the store; `notEnoughCoins` opens the shop without asking the store;
 * the joker's way asks it through `IncenteInapp`.
 */
#include "game/legacy/common/shop_door.hpp"

#include "engine/device/store.hpp"
#include "game/legacy/state.hpp"
#include "game/shop/shop.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game::legacy {
namespace {

constexpr Millis shopDelay = 150ms;

}  // namespace

ShopDoor::ShopDoor(const Toolkit& kit, const Session& session, Shop& shop)
    : Owner(kit.scheduler), kit_(kit), session_(session), shop_(shop) {}

void ShopDoor::inappCall() {
    const ScreenTag tag = session_.currentSceneName;
    if ((tag != ScreenTag::Game && tag != ScreenTag::Menu) || !kit_.currentPopUp.empty()) return;

    // The simulator gets in without a store. Otherwise the two messages tell a store that permits
    // purchases but is not active from one that does not permit them.
    if (kit_.config.simulator || storeCanSell()) {
        shop_.inappPopup().appear();
        opened.emit();
    } else if (kit_.store.canMakePurchases()) {
        kit_.cAlert.pop(kit_.words.getText("appstore_out"));
    } else {
        kit_.cAlert.pop(kit_.words.getText("inapp_out"));
    }
}

void ShopDoor::notEnoughCoins(const Owner& owner, Callback closed) {
    kit_.cAlert.pop(owner, kit_.words.getText("enough_credits"), [this, closed = std::move(closed)] {
        if (closed) closed();
        // The delay runs on the door itself, not on `owner`, and starts after `closed` has
        // returned.
        after(shopDelay, [this] { shop_.inappPopup().appear(); });
    });
}

void ShopDoor::notEnoughCoinsForJoker() {
    kit_.cAlert.pop(*this, kit_.words.getText("enough_credits"), [this] { IncenteInapp(); });
}

void ShopDoor::presentPopups() const {
    shop_.inappPopup().group().toFront();
    shop_.giftPopup().group().toFront();
    shop_.downPopup().group().toFront();
    shop_.refreshDownloadOffer();
}

void ShopDoor::IncenteInapp() const {
    if (storeCanSell()) shop_.inappPopup().appear();
}

bool ShopDoor::storeCanSell() const {
    return kit_.store.canMakePurchases() && kit_.store.isActive();
}

}  // namespace game::legacy
