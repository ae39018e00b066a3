/*
 * Takes a purchase from the press to coins on disk. `buy` launches it and keeps the caller's
 * result under the product id; the store's answer arrives later in `transaction`, which credits
 * it, reports a failure or holds it until the tutorial ends. A credited purchase stays in
 * `unsaved_` until the profile is saved, and only then is it finished with the store. Until that
 * point the store can deliver it again, so transaction ids are checked before crediting.
 */
#include "game/shop/store_manager.hpp"

#include <utility>

#include "game/foundation/foundation.hpp"
#include "game/foundation/table_helpers.hpp"

namespace game {
namespace {

using State = Transaction::State;

constexpr const char* tag = "STORE";
/// A store that never answers must not block every later purchase.
constexpr Millis buyingTimeout = 5s;
constexpr Millis saveRetryPeriod = 5s;

const char* nameOf(State state) {
    switch (state) {
        case State::Purchased:
            return "purchased";
        case State::Restored:
            return "restored";
        case State::Cancelled:
            return "cancelled";
        case State::Revoked:
            return "revoked";
        case State::Failed:
            break;
    }
    return "failed";
}

std::string describe(const Transaction& transaction) {
    const Json fields = Json::object(
        {{"state", nameOf(transaction.state)}, {"productIdentifier", transaction.productIdentifier}});
    return Json::object({{"transaction", fields}}).dump();
}

}  // namespace

std::string_view reasonOf(PurchaseError error) {
    switch (error) {
        case PurchaseError::AlreadyPurchasing:
            return "already_purchasing";
        case PurchaseError::CantPurchase:
            return "cant_purchase";
        case PurchaseError::Cancelled:
            return "cancelled";
        case PurchaseError::Revoked:
            return "revoked";
        case PurchaseError::Failed:
            break;
    }
    return "failed";
}

StoreManager::StoreManager(const Foundation& kit) : Owner(kit.scheduler), kit_(kit) {
    kit_.log(tag, "Load store");
    const std::string name = kit_.config.apple ? "apple" : "google";
    kit_.log(tag, "Load store end");
    // Connected before the store starts, so a purchase delivered straight away already finds the
    // handler that settles it after the save.
    kit_.profile.onSaved(*this, [this] { onProfileSaved(); });
    kit_.profile.onTutorialEnded(*this, [this] { onTutorialEnded(); });

    kit_.log(tag, "Init store " + name);
    kit_.store.start(*this, name, [this](const Transaction& event) {
        kit_.log(tag, "Store transaction callback");
        transaction(event);
    });
    // Only now, before this run finishes anything, does the store's list cover every purchase it can deliver.
    kit_.profile.forgetAllBut(kit_.store.unfinishedPurchases());
    kit_.log(tag, "Init store end");
}

// Refusals call `result` before returning false. On true, the result waits in `callbacks_` for the
// store's answer.
bool StoreManager::buy(const Owner& owner, const InappProduct& product, Result result) {
    if (purchasing_) {
        result(PurchaseError::AlreadyPurchasing);
        return false;
    }
    startBuying();
    const std::string id(product.id);
    if (!actualBuy(id)) {
        endBuying();
        result(PurchaseError::CantPurchase);
        kit_.dialogs.showAlert({"Error", "Can't make purchase. Please disable store lock", {"Ok"}});
        return false;
    }
    // After the timeout the same product can be bought again while its first answer is still due.
    // The entry then holds the later caller's result with `answers` at 2; each answer runs that
    // result, and the second one erases the entry.
    Awaited& awaited = callbacks_[id];
    awaited.result = owner.guard(std::move(result));
    ++awaited.answers;
    return true;
}

void StoreManager::startBuying() {
    kit_.log(tag, "Start buying");
    purchasing_ = true;
    // `endBuying` leaves the timer running, so an old one must go. After a purchase at 0 s,
    // answered at 2 s, and another at 3 s, the first timer would unblock buying at 5 s, only 2 s
    // into the second.
    endBuyTimer_.cancel();
    endBuyTimer_ = after(buyingTimeout, [this] { endBuying(); });
}

// Only reopens the way for the next purchase. The waiting result stays in `callbacks_`, so an
// answer that comes after the timeout still reaches its caller.
void StoreManager::endBuying() {
    kit_.log(tag, "End buying");
    purchasing_ = false;
}

bool StoreManager::actualBuy(const std::string& productId) {
    kit_.log(tag, "Buying " + productId);
    if (!kit_.store.canMakePurchases()) return false;
    kit_.log(tag, "Launching purchase");
    kit_.store.purchase(productId);
    return true;
}

void StoreManager::transaction(const Transaction& transaction) {
    kit_.log(tag, "Process transaction " + describe(transaction));
    if (!transaction.productIdentifier.empty())
        kit_.log(tag, "Transaction callback :" + transaction.productIdentifier);
    if (transaction.state == State::Purchased && alreadyCredited(transaction)) return;

    if (kit_.profile.tutorial()) {
        // The store has answered, so the next purchase may start at once, as after the tutorial.
        if (transaction.state != State::Restored) endBuying();
        // The result is dropped, but the answer is still counted, so no stale entry waits for a
        // later purchase of this product.
        takeCallback(transaction.productIdentifier);
        // A payment is credited when the tutorial ends; until then the store keeps it, should the run end.
        if (transaction.state == State::Purchased) return afterTutorial_.push_back(transaction);
        kit_.store.finishTransaction(transaction);
        return;
    }

    switch (transaction.state) {
        case State::Purchased:
            // Returns past the `finishTransaction` below, because a payment may be finished only
            // by `settle`, once its coins are saved.
            return processTransaction(transaction);
        case State::Revoked:
            failedTransaction(transaction, PurchaseError::Revoked);
            break;
        case State::Cancelled:
            failedTransaction(transaction, PurchaseError::Cancelled);
            break;
        case State::Failed:
            failedTransaction(transaction, PurchaseError::Failed);
            kit_.dialogs.showAlert({"Error", "Transaction Failed", {"Ok"}});
            break;
        case State::Restored:
            break;
    }
    kit_.store.finishTransaction(transaction);
}

void StoreManager::processTransaction(const Transaction& transaction) {
    // Comes before the result runs, so the caller may start another purchase from inside it.
    endBuying();
    kit_.log(tag, "Purchased");
    if (!credit(transaction)) return;
    if (const Result result = takeCallback(transaction.productIdentifier)) result(std::nullopt);
}

/// Says whether the product was known.
bool StoreManager::credit(const Transaction& transaction) {
    kit_.profile.boughtOnce = true;
    kit_.log(tag, "Process transaction");
    const std::string& id = transaction.productIdentifier;
    const auto product = inapps::get(kit_.config, id);
    if (!product) {
        kit_.dialogs.showAlert(
            {kit_.words.getText("error"), "Unknown Inapp " + id, {kit_.words.getText("ok")}});
        // Nothing was credited, so there is no save to wait for.
        settle(transaction);
        return false;
    }

    kit_.log(tag, fmt::format("Process transaction {}", product->credits));
    // Set before the credit, so that the save made with the coins holds the upgrade too.
    if (id == inapps::at(kit_.config, inapps::premium).id) kit_.profile.buyPremium();
    // Listed before the credit, because a successful save leads to `onProfileSaved`, which settles
    // only what is already in the list.
    unsaved_.push_back(transaction);
    // A false return means the coins aren't saved yet, so saving is retried every 5 s until
    // `onProfileSaved` cancels it. One timer serves all waiting purchases, hence the `pending`
    // check.
    if (!kit_.profile.creditTransaction(transaction.id, product->credits) && !saveRetry_.pending())
        saveRetry_ = every(saveRetryPeriod, [this] { kit_.profile.save(); });
    return true;
}

/// A second delivery of a credited purchase is only finished, and only once its coins are on disk.
bool StoreManager::alreadyCredited(const Transaction& purchase) {
    // Credited but not yet on disk: it counts as a duplicate and is left for `onProfileSaved` to
    // finish. This check must precede the profile's, whose branch settles at once.
    if (findkey(unsaved_, &Transaction::id, purchase.id) != nullptr) return true;
    if (!kit_.profile.hasCredited(purchase.id)) return false;
    kit_.log(tag, "Already credited " + purchase.id);
    settle(purchase);
    return true;
}

void StoreManager::failedTransaction(const Transaction& transaction, PurchaseError error) {
    endBuying();
    if (const Result result = takeCallback(transaction.productIdentifier)) result(error);
}

/// A transaction that nobody is waiting for gets no callback.
StoreManager::Result StoreManager::takeCallback(const std::string& productId) {
    const auto found = callbacks_.find(productId);
    if (found == callbacks_.end()) return {};
    Result result = found->second.result;
    if (--found->second.answers == 0) callbacks_.erase(found);
    return result;
}

void StoreManager::settle(const Transaction& purchase) const {
    // Google Play sells a consumable product again only after it has been consumed.
    if (kit_.config.android) kit_.store.consume(purchase.productIdentifier);
    kit_.store.finishTransaction(purchase);
}

/// Whoever saved, the coins are on disk now, with the ids that keep a second delivery from paying them twice.
void StoreManager::onProfileSaved() {
    saveRetry_.cancel();
    // The list is emptied before the loop, so a purchase credited meanwhile goes into a fresh list
    // and waits for its own save.
    for (const Transaction& purchase : std::exchange(unsaved_, {})) settle(purchase);
}

/// Nobody waits for these any more: the buyer heard nothing when they came.
void StoreManager::onTutorialEnded() {
    for (const Transaction& purchase : std::exchange(afterTutorial_, {})) {
        // The store may have delivered one purchase twice during the tutorial. The first copy is
        // credited here, and the check then catches the second.
        if (!alreadyCredited(purchase)) credit(purchase);
    }
}

}  // namespace game
