/// The ways from the earlier screens into the shop.
#pragma once

#include "engine/core/owner.hpp"
#include "engine/core/signal.hpp"
#include "engine/display/group.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
class Shop;
struct Toolkit;
}  // namespace game

namespace game::legacy {

struct Session;

class ShopDoor : private Owner {
public:
    ShopDoor(const Toolkit& kit, const Session& session, Shop& shop);

    Shop& shop() const { return shop_; }

    /// A press on a coin box: opens the coin shop, or says why the store cannot sell.
    void inappCall();
    /// Says that the coins do not suffice. Once that is closed `closed` runs, and the coin shop follows.
    void notEnoughCoins(const Owner& owner, Callback closed = {});
    /// The same from within a joker: the coin shop follows only if the store can sell.
    void notEnoughCoinsForJoker();

    /// For a screen that is being shown: brings the shop's popups in front, with the app on offer today.
    void presentPopups() const;

    /// `inappCall` has opened the coin shop; `Shop::earlierScreens` tells of its closing.
    Signal<> opened;

private:
    /// Opens the coin shop if the store can sell.
    void IncenteInapp() const;
    bool storeCanSell() const;

    const Toolkit& kit_;
    const Session& session_;
    Shop& shop_;
};

}  // namespace game::legacy
