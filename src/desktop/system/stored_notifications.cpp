#include "desktop/system/stored_notifications.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/scheduler.hpp"
#include "engine/device/dialogs.hpp"
#include "engine/device/files.hpp"
#include "engine/device/system_events.hpp"

namespace desktop {
namespace {

using namespace std::chrono_literals;
using engine::Json;
using Pending = StoredNotifications::Pending;

constexpr auto fileName = "notifications.json";

/// The calendar is polled because it also moves while the computer sleeps, which timers do not.
constexpr engine::Millis checkPeriod = 250ms;
/// Lets the first screen appear before the launch notification covers it.
constexpr engine::Millis launchAlertDelay = 1s;

Json toJson(const Pending& entry) {
    return Json::object({{"due", entry.due.time_since_epoch().count()},
                         {"alert", entry.notification.alert},
                         {"badge", entry.notification.badge},
                         {"custom", entry.notification.custom}});
}

std::optional<Pending> fromJson(const Json& json) {
    const auto due = json["due"].integer64();
    const auto alert = json["alert"].text();
    if (!due || !alert) return {};
    return Pending{engine::WallTime(std::chrono::seconds(*due)),
                   {*alert, json["badge"].integer().value_or(0), json["custom"]}};
}

engine::Alert alertFor(const engine::Notification& notification) {
    return {"Pellora", notification.alert, {"OK"}};
}

}  // namespace

StoredNotifications::StoredNotifications(engine::Scheduler& scheduler, engine::Files& files,
                                         engine::Dialogs& dialogs, engine::SystemEvents& events)
    : Owner(scheduler), files_(files), dialogs_(dialogs), events_(events) {
    const Json stored = files_.readJson(engine::inDocuments(fileName));
    for (const Json& item : stored.items()) {
        if (auto entry = fromJson(item)) add(std::move(*entry));
    }
    launch_ = takeLatestDue();
    if (launch_) after(launchAlertDelay, [this] { dialogs_.showAlert(alertFor(*launch_)); });
    every(checkPeriod, [this] { showDue(); });
    // No timer runs while the app is suspended, and it may cancel everything as soon as it is back.
    events_.lifecycle.connect(*this, [this](engine::Lifecycle event) {
        if (event == engine::Lifecycle::Resume) showDue();
    });
}

void StoredNotifications::schedule(std::chrono::seconds delay, engine::Notification notification) {
    add({scheduler().wallTime() + delay, std::move(notification)});
    save();
}

void StoredNotifications::cancelAll() {
    if (pending_.empty()) return;
    pending_.clear();
    save();
}

void StoredNotifications::add(Pending entry) {
    const auto place = std::ranges::upper_bound(pending_, entry.due, {}, &Pending::due);
    pending_.insert(place, std::move(entry));
}

/// Earlier ones that are due as well are dropped: after a long absence one alert is enough.
std::optional<engine::Notification> StoredNotifications::takeLatestDue() {
    const auto notDue = std::ranges::upper_bound(pending_, scheduler().wallTime(), {}, &Pending::due);
    if (notDue == pending_.begin()) return {};
    engine::Notification latest = std::move(std::prev(notDue)->notification);
    pending_.erase(pending_.begin(), notDue);
    save();
    return latest;
}

void StoredNotifications::showDue() {
    if (const auto due = takeLatestDue()) {
        dialogs_.showAlert(*this, alertFor(*due), [this, due](int) { events_.notification.emit(*due); });
    }
}

void StoredNotifications::save() {
    Json stored = Json::array();
    for (const Pending& entry : pending_) stored.push(toJson(entry));
    files_.writeJson(engine::inDocuments(fileName), stored);
}

}  // namespace desktop
