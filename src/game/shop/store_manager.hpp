/// Buys products from the device's store, one at a time, and credits every purchase exactly once.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/store.hpp"
#include "game/foundation/prelude.hpp"
#include "game/shop/inapps.hpp"

namespace game {

struct Foundation;

enum class PurchaseError { AlreadyPurchasing, CantPurchase, Cancelled, Failed, Revoked };

/// As it is logged, such as "already_purchasing".
std::string_view reasonOf(PurchaseError error);

class StoreManager : private Owner {
public:
    /// Gets no error once the purchase has been credited.
    using Result = std::function<void(std::optional<PurchaseError> error)>;

    /// Starts the store.
    explicit StoreManager(const Foundation& kit);

    /// False when refused at once; `result` has then run. It never runs during the tutorial otherwise, and a
    /// payment made then is credited when the tutorial ends.
    bool buy(const Owner& owner, const InappProduct& product, Result result);

    bool purchasing() const { return purchasing_; }

private:
    /// The latest `buy` of a product, and how many of its purchases the store has yet to answer.
    struct Awaited {
        Result result;
        int answers = 0;
    };

    void startBuying();
    void endBuying();
    bool actualBuy(const std::string& productId);

    void transaction(const Transaction& transaction);
    void processTransaction(const Transaction& transaction);
    bool credit(const Transaction& transaction);
    bool alreadyCredited(const Transaction& purchase);
    void failedTransaction(const Transaction& transaction, PurchaseError error);
    Result takeCallback(const std::string& productId);
    void settle(const Transaction& purchase) const;
    void onProfileSaved();
    void onTutorialEnded();

    const Foundation& kit_;
    bool purchasing_ = false;
    std::map<std::string, Awaited> callbacks_;
    Task endBuyTimer_;
    /// Credited, but left with the store until the profile that holds their coins is on disk.
    std::vector<Transaction> unsaved_;
    Task saveRetry_;
    /// Paid for during the tutorial, and credited when it ends.
    std::vector<Transaction> afterTutorial_;
};

}  // namespace game
