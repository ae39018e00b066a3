/// Local notifications, kept in a file from run to run and shown as alerts when they fall due.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

#include "engine/core/owner.hpp"
#include "engine/device/notifications.hpp"

namespace engine {
class Dialogs;
class Files;
struct SystemEvents;
}  // namespace engine

namespace desktop {

class StoredNotifications : public engine::Notifications, private engine::Owner {
public:
    struct Pending {
        engine::WallTime due;
        engine::Notification notification;
    };

    /// Of those that fell due while the app was closed, the latest becomes the launch notification.
    StoredNotifications(engine::Scheduler& scheduler, engine::Files& files, engine::Dialogs& dialogs,
                        engine::SystemEvents& events);

    void schedule(std::chrono::seconds delay, engine::Notification notification) override;
    void cancelAll() override;
    std::optional<engine::Notification> launchNotification() const override { return launch_; }

    /// The soonest first.
    const std::vector<Pending>& pending() const { return pending_; }

private:
    void add(Pending entry);
    std::optional<engine::Notification> takeLatestDue();
    void showDue();
    void save();

    engine::Files& files_;
    engine::Dialogs& dialogs_;
    engine::SystemEvents& events_;
    std::vector<Pending> pending_;
    std::optional<engine::Notification> launch_;
};

}  // namespace desktop
