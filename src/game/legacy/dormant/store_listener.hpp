/// Credits the store's purchases to the earlier screens' coins. The game uses `StoreManager` instead.
#pragma once

#include "engine/core/owner.hpp"
#include "engine/device/store.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
class Shop;
struct Foundation;
}  // namespace game

namespace game::legacy {

class Coins;
class SaveManager;
struct GameLink;
struct Offers;

class StoreListener : private Owner {
public:
    StoreListener(const Foundation& kit, Shop& shop, Coins& coins, Offers& offers, const GameLink& game,
                  SaveManager& saves);

    /// Starts the store with `storeTransaction`, in place of any other listener.
    void LoadStore();
    void storeTransaction(const Transaction& transaction);

private:
    void deliver(const std::string& productId);

    const Foundation& kit_;
    Shop& shop_;
    Coins& coins_;
    Offers& offers_;
    const GameLink& game_;
    SaveManager& saves_;
};

}  // namespace game::legacy
