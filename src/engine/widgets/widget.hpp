/// The base of widget handles: a sized group with a state that lives until the group is removed.
#pragma once

#include <memory>

#include "engine/display/group.hpp"

namespace engine {

template <typename State>
class Widget : public Group {
public:
    Widget() = default;

protected:
    Widget(const Group& group, const std::shared_ptr<State>& state) : Group(group), state_(state) {
        attach(state);
    }

    /// Null once the widget is gone.
    std::shared_ptr<State> state() const { return *this ? state_.lock() : nullptr; }

private:
    std::weak_ptr<State> state_;
};

}  // namespace engine
