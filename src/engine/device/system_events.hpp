/// What happens to the app from outside, apart from touches.
#pragma once

#include <string>

#include "engine/core/signal.hpp"
#include "engine/device/notifications.hpp"

namespace engine {

enum class Lifecycle { Start, Suspend, Resume, Exit };

struct KeyEvent {
    enum class Phase { Down, Up };

    std::string key;  ///< "back", or a letter in lower case.
    Phase phase = Phase::Up;
};

struct SystemEvents {
    Signal<Lifecycle> lifecycle;
    Listeners<bool, const KeyEvent&> key;  ///< A listener answers whether it consumed the key.
    Signal<> shake;
    Signal<const Notification&> notification;
};

}  // namespace engine
