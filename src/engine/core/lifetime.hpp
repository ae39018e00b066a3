/// Tells whether an owner still exists, and lets a single piece of its pending work be called off.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

using Callback = std::function<void()>;

class Lifetime {
public:
    Lifetime() = default;
    explicit Lifetime(std::weak_ptr<const void> token) : token_(std::move(token)) {}

    bool alive() const { return !token_.expired(); }

private:
    std::weak_ptr<const void> token_;
};

/// A timer, transition, request or listener under way. Dropping the handle does not end it.
class Task {
public:
    /// Shared with whoever runs the work, who must look at `pending` before each callback.
    struct State {
        Lifetime owner;
        bool over = false;

        bool pending() const { return !over && owner.alive(); }
    };

    Task() = default;
    explicit Task(const std::shared_ptr<State>& state) : state_(state) {}

    /// False once it has completed, been cancelled or lost its owner.
    bool pending() const {
        const auto state = state_.lock();
        return state && state->pending();
    }

    /// No callback runs after this. Harmless when nothing is pending.
    void cancel() const {
        if (const auto state = state_.lock()) state->over = true;
    }

private:
    std::weak_ptr<State> state_;
};

}  // namespace engine
