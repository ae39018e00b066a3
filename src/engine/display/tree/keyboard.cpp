/*
 * Hands the keyboard from one holder to the next, telling the old one that it is lost.
 */
#include "engine/display/tree/keyboard.hpp"

#include <utility>

namespace engine {

Task Keyboard::take(const Owner& owner, std::function<void(const Typing&)> listener, Callback lost) {
    const auto next =
        std::make_shared<Holder>(Holder{{owner.lifetime()}, std::move(listener), std::move(lost)});
    passTo(next);
    return Task(next);
}

void Keyboard::release() {
    passTo(nullptr);
}

void Keyboard::type(const Typing& typing) const {
    // The listener may give the keyboard up while it runs.
    if (const auto holder = holder_; taken()) holder->listener(typing);
}

void Keyboard::passTo(std::shared_ptr<Holder> next) {
    // The new holder is in place before the old one's callback runs, so that callback may itself
    // take the keyboard. A holder already over is not told.
    const auto previous = std::exchange(holder_, std::move(next));
    if (!previous || !previous->pending()) return;
    previous->over = true;
    if (previous->lost) previous->lost();
}

}  // namespace engine
