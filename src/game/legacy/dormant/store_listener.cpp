/*
 * Receives the store's transactions and hands out what was bought. `LoadStore` registers the
 * listener, `storeTransaction` decides whether a transaction is delivered and closes it, and
 * `deliver` looks the product up in a fixed table. The order is deliver, save, finish, so that the
 * goods are on record before the store forgets the purchase.
 */
#include "game/legacy/dormant/store_listener.hpp"

#include <array>

#include "game/foundation/foundation.hpp"
#include "game/legacy/coins.hpp"
#include "game/legacy/game_link.hpp"
#include "game/legacy/save_manager.hpp"
#include "game/shop/shop.hpp"

namespace game::legacy {
namespace {

// Decides what `deliver` does besides adding coins.
enum class Kind { Pack, Promotion, SkipSong, Premium };

struct Product {
    std::string_view id;
    std::string_view otherId;  ///< In the other store.
    Kind kind;
    int coins;
};

// Each product is listed once with both its ids, so a purchase from either store gives the same
// goods. An amount of 0 means that no coins are added.
constexpr std::array products{
    Product{"credit350", "credits350", Kind::Pack, 350},
    Product{"credit720", "credits720", Kind::Pack, 720},
    Product{"credit2000", "credits2000", Kind::Pack, 2000},
    Product{"credit4200", "credits4200", Kind::Pack, 4200},
    Product{"credit10000", "credits10000", Kind::Pack, 10000},
    Product{"creditpromo", "creditspromo", Kind::Promotion, 10000},
    Product{"nextlevels", "nextlevel", Kind::SkipSong, 0},
    Product{"premium", "premiumPL", Kind::Premium, 500},
};

// The pointer leads into the constant table and stays valid; null means that neither column has
// the id.
const Product* findProduct(std::string_view id) {
    for (const Product& product : products) {
        if (id == product.id || id == product.otherId) return &product;
    }
    return nullptr;
}

}  // namespace

StoreListener::StoreListener(const Foundation& kit, Shop& shop, Coins& coins, Offers& offers,
                             const GameLink& game, SaveManager& saves)
    : Owner(kit.scheduler),
      kit_(kit),
      shop_(shop),
      coins_(coins),
      offers_(offers),
      game_(game),
      saves_(saves) {}

void StoreListener::LoadStore() {
    kit_.store.start(*this, kit_.device.targetStore,
                     [this](const Transaction& event) { storeTransaction(event); });
}

void StoreListener::storeTransaction(const Transaction& transaction) {
    // During the tutorial a transaction is neither delivered nor finished, which leaves it open in
    // the store.
    if (kit_.firstLaunch.TUTORIAL_FLAG) return;
    if (transaction.state == Transaction::State::Purchased) {
        offers_.boughtOnce = true;
        deliver(transaction.productIdentifier);
        // Once it is finished, the store does not deliver the purchase again.
        saves_.SaveData();
    }
    // Transactions in other states are closed as well, with nothing delivered.
    kit_.store.finishTransaction(transaction);
    kit_.log.print("Transation closed");
}

void StoreListener::deliver(const std::string& productId) {
    const Product* product = findProduct(productId);
    // An unknown id adds no coins and only shows the alert.
    if (product == nullptr) {
        return kit_.dialogs.showAlert(
            {kit_.words.getText("error"), "Unknown Inapp", {kit_.words.getText("ok")}});
    }

    // Coins do not depend on the kind: "premium" brings 500 and then unlocks the premium state
    // below, while "creditpromo" brings 10000 and matches none of the branches.
    if (product->coins > 0) coins_.AddCredits(product->coins);
    if (product->kind == Kind::Pack) {
        shop_.giftPopup().CloseGiftPopup();
    } else if (product->kind == Kind::SkipSong && game_.screen != nullptr) {
        game_.screen->onNextBtnRelease();
    } else if (product->kind == Kind::Premium) {
        kit_.firstLaunch.IsPremiumEnabled = true;
        shop_.premiumPopup().ClosePopUpPremium();
    }
}

}  // namespace game::legacy
