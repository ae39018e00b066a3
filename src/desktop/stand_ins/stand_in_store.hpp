/// A store that charges nothing and, like a real one, delivers a purchase until the app has finished it.
/// One ledger serves runs as any device, but each run hears only of the purchases of the store it started.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/device/store.hpp"

namespace engine {
class Files;
}

namespace desktop {

class SheetQueue;

class StandInStore : public engine::Store, engine::Owner {
public:
    /// How a test makes the store behave.
    struct Script {
        bool purchasesAllowed = true;
        std::optional<engine::Transaction::State> answer;  ///< Given at once, without a sheet.
        bool silent = false;  ///< Payments are taken, but the app hears nothing in this run.
    };

    /// The seed, new at every start, makes the ids of each run unlike those of any other.
    StandInStore(engine::Scheduler& scheduler, SheetQueue& sheets, engine::Files& files, std::uint64_t seed);

    void start(const engine::Owner& owner, const std::string& name, Listener listener) override;
    bool isActive() const override { return !name_.empty(); }
    bool canMakePurchases() const override { return script_.purchasesAllowed; }
    void purchase(const std::string& productId) override;
    void consume(const std::string& productId) override { consumed_.push_back(productId); }
    void finishTransaction(const engine::Transaction& transaction) override;
    /// Those of every store: the saves are shared by runs of either, and a run that forgot a purchase
    /// credited by the other store's run would pay it again once that store delivers it.
    std::vector<std::string> unfinishedPurchases() const override;

    Script& script() { return script_; }
    /// Reports a transaction, whether or not the app asked for it.
    void report(const std::string& productId, engine::Transaction::State state);

    const std::string& name() const { return name_; }
    const std::vector<std::string>& requested() const { return requested_; }
    const std::vector<std::string>& consumed() const { return consumed_; }
    /// This run's store's, of every state; only the purchases among them outlast the run.
    std::vector<engine::Transaction> unfinished() const;

private:
    struct Held {
        engine::Transaction transaction;
        /// Empty only for an earlier ledger's purchase of a product that neither store sells: any store's.
        std::string store;
    };

    bool isOurs(const Held& held) const { return held.store.empty() || held.store == name_; }
    void deliver(const engine::Transaction& transaction);
    std::string nextId();
    bool save();

    SheetQueue& sheets_;
    engine::Files& files_;
    Script script_;
    std::string runMark_;
    std::string name_;
    engine::Signal<const engine::Transaction&> listener_;
    int lastId_ = 0;
    std::vector<Held> held_;
    std::vector<std::string> requested_;
    std::vector<std::string> consumed_;
};

}  // namespace desktop
