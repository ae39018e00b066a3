/*
 * Notifications are scheduled, fall due while the device is on or off, and reach the app as an
 * alert or as the reason for its launch. The tests move the clock with advance while the app runs
 * and with skipAhead while it is off. Pending ones outlast a restart in a file, whose content may
 * be damaged.
 */
#include "desktop/system/stored_notifications.hpp"

#include <gmock/gmock.h>

#include "engine/device/system_events.hpp"
#include "support/device_test.hpp"

namespace desktop {
namespace {

using namespace std::chrono_literals;
using engine::Json;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Notifying : public support::DeviceTest {
protected:
    engine::Notifications& notifications() { return platform().notifications; }
};

TEST_F(Notifying, OneThatFallsDueIsShownAndThenDeliveredOnce) {
    std::vector<std::string> delivered;
    platform().events.notification.connect(owner(), [&](const auto& due) { delivered.push_back(due.alert); });
    // This one would fall due within the first 4 seconds, so the empty screen after them proves
    // that cancelAll removed it.
    notifications().schedule(3s, {"Cancelled"});
    notifications().cancelAll();
    notifications().schedule(5s, {"Come back"});
    advance(4s);
    EXPECT_THAT(systemTexts(), IsEmpty());
    advance(2s);
    EXPECT_THAT(systemTexts(), Contains("Come back"));
    // Being shown is not yet being delivered: the app hears of it only after the player answers
    // the alert.
    EXPECT_THAT(delivered, IsEmpty());
    answerAlert("OK");
    advance(2s);
    EXPECT_THAT(delivered, ElementsAre("Come back"));
    switchOff();
    EXPECT_FALSE(notifications().launchNotification());
}

TEST_F(Notifying, TheLatestThatFellDueMeanwhileLaunchesTheApp) {
    const Json custom = Json::object({{"id", 2}});
    // Scheduled out of order on purpose. After 3 hours the first two are due, and the one due at 2
    // hours wins over the one due at 1 hour, whatever the order of the calls.
    notifications().schedule(2h, {"Second", 1, custom});
    notifications().schedule(1h, {"First"});
    notifications().schedule(9h, {"Third"});
    switchOff();
    skipAhead(3h);

    const auto launch = notifications().launchNotification();
    ASSERT_TRUE(launch);
    EXPECT_EQ(launch->badge, 1);
    EXPECT_EQ(launch->custom, custom);
    advance(2s);
    EXPECT_THAT(systemTexts(), Contains("Second"));

    switchOff();
    // A launch uses up what had fallen due, so the next start finds nothing.
    EXPECT_FALSE(notifications().launchNotification());
    switchOff();
    // Together with the 3 hours before, this reaches the 9 hours of the third one, which has
    // survived all the restarts.
    skipAhead(6h);
    EXPECT_EQ(notifications().launchNotification().value().alert, "Third");
}

TEST_F(Notifying, BadFileContentIsIgnored) {
    // In turn: text that breaks off, an object where a list is needed, and a list whose entries
    // are no object, have a due time that is text, lack the alert or lie far beyond the range of a
    // clock. None of them may throw or show anything.
    for (const char* content :
         {"[{\"due\": 1, \"ale", R"({"due": 1, "alert": "x"})",
          R"([7, {"due": "soon", "alert": "x"}, {"due": 1}, {"due": 1e300, "alert": "x"}])"}) {
        switchOff();
        writeDocument("notifications.json", content);
        EXPECT_FALSE(notifications().launchNotification()) << content;
        advance(2s);
        EXPECT_THAT(systemTexts(), IsEmpty()) << content;
    }
}

}  // namespace
}  // namespace desktop
