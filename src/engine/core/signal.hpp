/// A list of listeners, each of which ends with its owner.
#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/owner.hpp"

namespace engine {

/// Listeners run in the order they were added. One may add or cancel listeners, or destroy the signal.
template <typename Result, typename... Arguments>
class Listeners {
public:
    using Listener = std::function<Result(Arguments...)>;

    Task connect(const Owner& owner, Listener listener) {
        return connect(owner.lifetime(), std::move(listener));
    }

    Task connect(Lifetime owner, Listener listener) {
        dropEnded();
        entries_.push_back(std::make_shared<Entry>(Entry{{std::move(owner)}, std::move(listener)}));
        return Task(entries_.back());
    }

    /// Makes `listener` the only one; an empty one leaves none.
    void replace(const Owner& owner, Listener listener) {
        clear();
        if (listener) connect(owner, std::move(listener));
    }

    /// Calls every listener; for listeners that answer, says whether any of them took the event.
    bool emit(Arguments... arguments) const {
        dropEnded();
        bool taken = false;
        for (const auto& entry : std::vector(entries_)) {
            if (!entry->pending()) continue;
            if constexpr (std::is_void_v<Result>) {
                entry->listener(arguments...);
            } else {
                taken = entry->listener(arguments...) || taken;
            }
        }
        return taken;
    }

    bool empty() const { return entries_.empty(); }

    void clear() {
        for (const auto& entry : entries_) entry->over = true;
        entries_.clear();
    }

private:
    struct Entry : Task::State {
        Listener listener;
    };

    void dropEnded() const {
        std::erase_if(entries_, [](const auto& entry) { return !entry->pending(); });
    }

    mutable std::vector<std::shared_ptr<Entry>> entries_;
};

template <typename... Arguments>
using Signal = Listeners<void, Arguments...>;

}  // namespace engine
