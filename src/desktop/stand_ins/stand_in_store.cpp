#include "desktop/stand_ins/stand_in_store.hpp"

#include <algorithm>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "desktop/stand_ins/sheet_queue.hpp"
#include "desktop/stand_ins/store_products.hpp"
#include "engine/core/random.hpp"
#include "engine/device/files.hpp"

namespace desktop {

using engine::Json;
using engine::Transaction;
using State = Transaction::State;

namespace {

engine::FileRef ledger() {
    return engine::inDocuments("stand_in_store.json");
}

constexpr std::string_view hexDigits = "0123456789abcdef";
constexpr int runMarkLength = 16;

/// Drawn from a stream of its own, so that it repeats no part of the device id drawn from the same seed.
std::string runMark(std::uint64_t seed) {
    engine::Random random(~seed);
    std::string mark(runMarkLength, '0');
    std::ranges::generate(mark, [&] { return random.pick(hexDigits); });
    return mark;
}

}  // namespace

StandInStore::StandInStore(engine::Scheduler& scheduler, SheetQueue& sheets, engine::Files& files,
                           std::uint64_t seed)
    : Owner(scheduler), sheets_(sheets), files_(files), runMark_(runMark(seed)) {
    const Json saved = files_.readJson(ledger());
    lastId_ = std::max(saved["lastId"].integer().value_or(0), 0);
    // An earlier ledger did not say whose a purchase was; only one store sells each of the game's products.
    const auto held = [](std::string product, std::string id, std::optional<std::string> store) {
        if (!store) store = std::string(storeSelling(product));
        return Held{{State::Purchased, std::move(product), std::move(id)}, std::move(*store)};
    };
    for (const Json& entry : saved["unfinished"].items()) {
        const auto product = entry["product"].text();
        const auto id = entry["id"].text();
        if (product && id) held_.push_back(held(*product, *id, entry["store"].text()));
        // An earlier ledger kept the product alone. Numbered by their place, as they always were, they keep
        // their ids from start to start until one is finished and the ledger is written anew.
        if (const auto bare = entry.text())
            held_.push_back(held(*bare, std::to_string(++lastId_), std::nullopt));
    }
}

void StandInStore::start(const engine::Owner& owner, const std::string& name, Listener listener) {
    name_ = name;
    listener_.clear();
    listener_.connect(owner, std::move(listener));
    for (const Held& held : held_) {
        if (isOurs(held)) deliver(held.transaction);
    }
}

void StandInStore::purchase(const std::string& productId) {
    requested_.push_back(productId);
    if (!script_.purchasesAllowed) return report(productId, State::Failed);
    if (script_.answer) return report(productId, *script_.answer);

    static constexpr int buy = 1;
    const SheetWords& say = sheets_.words();
    sheets_.show(*this,
                 {.tag = std::string(say.storeTag),
                  .title = std::string(say.storeTitle),
                  .message = productName(say, productId) + "\n\n" + std::string(say.storeNote),
                  .buttons = {std::string(say.cancel), std::string(say.buy)},
                  .mainButton = buy,
                  .cancelButton = 0,
                  .backKeyCloses = true},
                 [this, productId](std::optional<int> button) {
                     report(productId, button == buy ? State::Purchased : State::Cancelled);
                 });
}

void StandInStore::finishTransaction(const Transaction& transaction) {
    const auto finished = std::erase_if(
        held_, [&](const Held& held) { return isOurs(held) && held.transaction.id == transaction.id; });
    if (finished > 0 && transaction.state == State::Purchased) save();
}

std::vector<std::string> StandInStore::unfinishedPurchases() const {
    std::vector<std::string> ids;
    for (const Held& held : held_) {
        if (held.transaction.state == State::Purchased) ids.push_back(held.transaction.id);
    }
    return ids;
}

std::vector<Transaction> StandInStore::unfinished() const {
    std::vector<Transaction> ours;
    for (const Held& held : held_) {
        if (isOurs(held)) ours.push_back(held.transaction);
    }
    return ours;
}

void StandInStore::report(const std::string& productId, State state) {
    held_.push_back({{state, productId, nextId()}, name_});
    Transaction& transaction = held_.back().transaction;
    // A payment that cannot be recorded is not taken.
    if (state == State::Purchased && !save()) transaction.state = State::Failed;
    deliver(transaction);
}

void StandInStore::deliver(const Transaction& transaction) {
    after({}, [this, transaction] {
        if (!script_.silent) listener_.emit(transaction);
    });
}

/// The count alone would start again should the ledger be lost, while the app still remembers the ids that it
/// has credited; the mark of the run keeps every id new, as a real store's are.
std::string StandInStore::nextId() {
    return fmt::format("{}-{}", runMark_, ++lastId_);
}

bool StandInStore::save() {
    Json purchases = Json::array();
    for (const auto& [transaction, store] : held_) {
        if (transaction.state != State::Purchased) continue;
        Json entry = Json::object({{"id", transaction.id}, {"product", transaction.productIdentifier}});
        if (!store.empty()) entry.set("store", store);
        purchases.push(std::move(entry));
    }
    // The count outlasts the purchases, so that the ids of one run stay in order.
    return files_.writeJson(ledger(), Json::object({{"lastId", lastId_}, {"unfinished", purchases}}));
}

}  // namespace desktop
