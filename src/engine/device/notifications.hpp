/// Local notifications, which outlive the run that scheduled them.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/json.hpp"

namespace engine {

struct Notification {
    std::string alert;
    int badge = 0;
    Json custom;  ///< Null when there is none.
};

class Notifications {
public:
    virtual ~Notifications() = default;

    virtual void schedule(std::chrono::seconds delay, Notification notification) = 0;
    virtual void cancelAll() = 0;

    /// The one that opened the app. Later ones arrive through `SystemEvents::notification`.
    virtual std::optional<Notification> launchNotification() const = 0;
};

}  // namespace engine
