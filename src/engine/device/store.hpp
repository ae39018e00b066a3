/// The device's purchase service.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/owner.hpp"

namespace engine {

struct Transaction {
    enum class State { Purchased, Restored, Cancelled, Failed, Revoked };

    State state = State::Failed;
    std::string productIdentifier;
    /// The store's own, which no other transaction of the store ever has, and which a second delivery keeps.
    std::string id;
};

class Store {
public:
    using Listener = std::function<void(const Transaction&)>;

    virtual ~Store() = default;

    /// `name` is "apple", "google" or "amazon". Transactions come from the loop, never inside a call,
    /// beginning with the purchases that earlier runs left unfinished. Replaces the earlier listener.
    virtual void start(const Owner& owner, const std::string& name, Listener listener) = 0;

    /// Whether it has been started.
    virtual bool isActive() const = 0;
    virtual bool canMakePurchases() const = 0;

    virtual void purchase(const std::string& productId) = 0;
    /// Android only: lets the product be bought again.
    virtual void consume(const std::string& productId) = 0;
    /// Until this is called, a purchase is delivered again at every start, with its id.
    virtual void finishTransaction(const Transaction& transaction) = 0;
    /// The ids of the purchases that it holds unfinished. Asked right after `start`, before anything is
    /// finished, they are all that it can still deliver: a finish can be lost on the way, as when the app
    /// ends.
    virtual std::vector<std::string> unfinishedPurchases() const = 0;
};

}  // namespace engine
