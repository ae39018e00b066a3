#include <gmock/gmock.h>

#include "desktop/stand_ins/services/local_services.hpp"
#include "engine/device/notifications.hpp"
#include "engine/display/shape.hpp"
#include "game/app/app.hpp"
#include "game/online/tz.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

const std::string api = "/abtesting/www/web/api/";

const char* const experiments = R"({"experiments": [
    "junk",
    {"name": "red button", "active": false, "goals": ["tapped", "time", "count"], "attributes": [
        {"name": "menu_btn_color", "value": "red", "type": "text"},
        {"name": "game_title_size", "value": 30, "type": "number"},
        {"name": "menu_btn_text_size", "value": 12, "type": "number"}]},
    {"name": "blue", "active": true, "goals": [], "attributes": [
        {"name": "menu_btn_color", "value": "blue", "type": "text"}]},
    {"name": "elsewhere", "active": false, "goals": ["other"], "attributes": [
        {"name": "menu_btn2_color", "value": "green", "type": "text"}]}]})";

Json attribute(Json value, const char* type) {
    return Json::object({{"value", std::move(value)}, {"type", type}});
}

class ABTesting : public support::GameTest {
protected:
    ABManager& client() { return app().AB_Module(); }

    void enrol() {
        restart();
        nextFrame();
    }

    void joinExperiments() {
        writeDocument("usk", R"("k3y")");
        services().script(api + "experiments/?", {.body = experiments});
        enrol();
    }

    std::vector<Json> events() {
        std::vector<Json> all;
        for (const auto& request : services().requests(api + "events/?api_token=k3y")) {
            const Json body = Json::parse(request.body).value();
            for (const Json& event : body["events"].items()) all.push_back(event);
        }
        return all;
    }
};

TEST_F(ABTesting, TheDeviceEnrolsOnceAndKeepsItsTokenPrivate) {
    enrol();

    const auto seen = services().requests(api);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].method + " " + seen[0].target, "POST " + api + "token/");
    EXPECT_EQ(seen[0].header("x-project-key"), settings().abProjectKey);
    EXPECT_EQ(seen[0].header("content-type"), "application/json");
    EXPECT_EQ(Json::parse(seen[0].body),
              Json::object({{"device_id", platform().device.deviceId}, {"country", "GB"}}));
    const std::string fetch = api + "experiments/?api_token=" + readJson("usk").text().value();
    EXPECT_EQ(seen[1].target, fetch);
    EXPECT_EQ(seen[1].header("accept"), "application/json");
    EXPECT_EQ(readDocument("MyABProfile"), "[]");
    EXPECT_TRUE(printed("Module prepared"));
    using std::filesystem::perms;
    EXPECT_EQ(status(documentsFolder() / "usk").permissions(), perms::owner_read | perms::owner_write);

    services().forgetRequests();
    enrol();
    EXPECT_THAT(services().targets(api), ElementsAre(fetch));
}

TEST_F(ABTesting, AFailedEnrolmentWaitsForTheNextStart) {
    const std::string grant =
        R"({"user": {"apiToken": "s3cret"}, "experiments": [], "more": "to come........"})";
    writeDocument("usk", "{}");
    for (const desktop::ScriptedReply& reply :
         std::vector<desktop::ScriptedReply>{{.status = 500},
                                             {.fail = true},
                                             {.body = R"({"user": "s3cret"})"},
                                             {.body = grant, .cutShort = true}}) {
        services().script(api + "token", reply);
        services().forgetRequests();
        enrol();
        client().endSession();
        EXPECT_THAT(services().targets(api), ElementsAre(api + "token/"));
    }
    EXPECT_TRUE(printed("Error while getting usk D: 500"));
    EXPECT_FALSE(printed("Module prepared"));
    EXPECT_FALSE(printed("s3cret"));
}

TEST_F(ABTesting, AFailedFetchKeepsTheExperimentsAndNeverShowsTheToken) {
    writeDocument("usk", R"("s3cret&1")");
    writeDocument("MyABProfile", R"([{"name": "kept"}])");
    for (const int status : {403, 200}) {
        services().script(api, {.status = status, .body = R"({"experiments": "s3cret&1 s3cret%261"})"});
        enrol();
        EXPECT_TRUE(printed("Error while getting experiments D: " + std::to_string(status)));
    }
    EXPECT_EQ(services().requests(api).at(0).query("api_token"), "s3cret&1");
    EXPECT_EQ(readDocument("MyABProfile"), R"([{"name": "kept"}])");
    EXPECT_TRUE(printed("Module prepared"));
    EXPECT_FALSE(printed("s3cret"));
}

TEST_F(ABTesting, ComingBackFromAReminderIsAGoalThatNothingHasActivated) {
    const char* const dismissal = "Manually tracked action come-back-notification dismissed.";
    enrol();
    EXPECT_FALSE(printed(dismissal));
    quit();
    platform().notifications.schedule(1h, {.alert = "Come back", .custom = Json::object({{"id", 1}})});
    switchOff();
    skipAhead(2h);

    enrol();

    EXPECT_TRUE(printed(dismissal));
    EXPECT_THAT(services().targets(api + "events"), IsEmpty());
}

TEST_F(ABTesting, AttributesComeFromTheLatestExperimentThenTheDefaults) {
    joinExperiments();

    EXPECT_THAT(
        client().getAttributes("btn", "menu"),
        ElementsAre(Pair("color", attribute("blue", "text")), Pair("text_size", attribute(12, "number"))));
    EXPECT_THAT(client().getAttributes("carousel", "menu"),
                ElementsAre(Pair("visible", attribute(true, "boolean"))));
    nextFrame();
    const std::string activation = api + "experiments/red%20button?api_token=k3y";
    EXPECT_THAT(services().targets(api + "experiments/"), ElementsAre(testing::_, activation, activation));
    EXPECT_TRUE(printed("Experiment activation went 200 / "));

    writeDocument("MyABProfile", R"([{"name": "off", "attributes": [{"name": "menu_carousel_visible",
        "value": false, "type": "boolean"}]}])");
    EXPECT_EQ(client().getAttributes("carousel", "menu").at("visible"), attribute(false, "boolean"));
}

TEST_F(ABTesting, OnlyActiveGoalsAreReported) {
    joinExperiments();
    const Object button = Shape::rect(stage(), {160, 200, 100, 100});
    client().trackAction(button, Touch::Phase::Ended, "tapped");
    button.onTouch(owner(), [](const Touch&) { return true; });
    tap(button);
    EXPECT_TRUE(printed("Tracked action tapped dismissed."));

    client().getAttributes("btn", "menu");
    tap(button);
    client().achieveGoal("other");
    client().achieveGoal("count");
    nextFrame();

    const auto event = [now = abTimestamp(localTime(calendar()))](const char* name) {
        return Json::object({{"timestamp", now}, {"name", name}});
    };
    EXPECT_THAT(events(), ElementsAre(event("tapped"), event("count")));
    EXPECT_TRUE(printed("Callback action 200 / "));
}

TEST_F(ABTesting, TheSessionsTimersAndCountsGoOutTogether) {
    joinExperiments();
    client().getAttributes("btn", "menu");
    client().startSessionTimer("time");
    client().startSessionTimer("other");
    client().sessionCount("count", 2);
    client().sessionCount("count", 3);
    client().sessionCount("other", 1);
    skipAhead(7s);
    client().stopSessionTimer("time");
    client().stopSessionTimer("other");
    skipAhead(3s);

    client().endSession();

    std::map<std::string, int> values;
    for (const Json& event : events())
        values[event["name"].text().value()] = event["value"].integer().value();
    EXPECT_THAT(values, ElementsAre(Pair("count", 5), Pair("session-length", 10), Pair("time", 7)));
    EXPECT_TRUE(printed("Session timer other could not be ended."));
    EXPECT_TRUE(printed("Ending session : 200 / HTTP/1.1 200 OK"));
}

TEST(ABTimestamps, EndInTheServicesOffsetOrElseTheSystems) {
    const std::pair<const char*, std::string> cases[] = {
        {"CET", "+01"},    {"EST", "+10"},  {"PST", "\u221208"},      {"MART", "\u221209:30"}, {"Z", "+00"},
        {"NPT", "+05:45"}, {"ChST", "+10"}, {"-0230", "\u221202:30"}, {"", "\u221202:30"},
    };
    for (const auto& [zone, offset] : cases) {
        EXPECT_EQ(abTimestamp({2026, 3, 4, 5, 6, 7, zone, -150min}), "2026-03-04T05:06:07" + offset) << zone;
    }
}

}  // namespace
}  // namespace game
