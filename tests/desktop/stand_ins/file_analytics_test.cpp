/*
 * Checks FileAnalytics by the file it leaves in the documents, which holds one JSON object a line.
 * Calling switchOff ends a run, and the next use of analytics() begins another on the same
 * documents.
 */
#include "desktop/stand_ins/file_analytics.hpp"

#include <gmock/gmock.h>

#include <sstream>

#include "support/device_test.hpp"

namespace desktop {
namespace {

using namespace std::chrono_literals;
using engine::Json;
using testing::HasSubstr;
using testing::Not;

class Analysing : public support::DeviceTest {
protected:
    engine::Analytics& analytics() { return platform().analytics; }
    std::string fileContent() const { return readDocument(FileAnalytics::eventsFile).value_or(""); }

    std::vector<Json> storedEvents() const {
        std::vector<Json> events;
        std::istringstream lines(fileContent());
        // value() makes the test fail on any line that is not whole JSON.
        for (std::string line; std::getline(lines, line);) events.push_back(Json::parse(line).value());
        return events;
    }
};

TEST_F(Analysing, EventsReachTheFileAndTheSecretKeyDoesNot) {
    analytics().start({.gameKey = "game", .secretKey = "hush"});
    analytics().designEvent("click:joker", 3);
    // Time alone must bring the events to the file, since the device is still on here.
    advance(6s);
    ASSERT_EQ(storedEvents().size(), 2U);
    // The first of the two events comes from start, so the click is at index 1.
    EXPECT_EQ(storedEvents()[1]["id"].text(), "click:joker");
    EXPECT_EQ(storedEvents()[1]["amount"].integer(), 3);

    // A raw line break would split the record in two, so it must be stored escaped.
    analytics().userEvent(Json::object({{"note", "two\nlines"}}));
    switchOff();
    EXPECT_EQ(storedEvents().back()["fields"]["note"].text(), "two\nlines");
    EXPECT_THAT(fileContent(), Not(HasSubstr("hush")));
}

TEST_F(Analysing, TheFileKeepsTheLatestWholeLines) {
    analytics().start({});
    // The ids alone come to 200 * 500 = 100,000 bytes. The last event must survive, so the cut
    // takes the oldest lines.
    for (int i = 1; i <= 200; ++i) analytics().designEvent(std::string(500, 'x'), i);
    switchOff();
    EXPECT_LE(fileContent().size(), FileAnalytics::maxFileSize);
    ASSERT_GT(storedEvents().size(), 100U);
    EXPECT_EQ(storedEvents().back()["amount"].integer(), 200);
}

TEST_F(Analysing, TheSimulatorRecordsOnlyWhenAskedTo) {
    setup().simulator = true;
    // The run without recording goes first, because a file from the other run would outlast
    // switchOff.
    for (const bool runInSimulator : {false, true}) {
        analytics().start({.runInSimulator = runInSimulator});
        analytics().designEvent("click");
        switchOff();
        EXPECT_EQ(hasDocument(FileAnalytics::eventsFile), runInSimulator);
    }
}

TEST_F(Analysing, TheUserIdLastsUntilItsFileIsDamaged) {
    const std::string first = analytics().userId();
    switchOff();
    EXPECT_EQ(analytics().userId(), first);
    switchOff();
    // Not 32 hex digits, so the stored id must be replaced and not used.
    writeDocument("analytics_user", "../admin?x=");
    EXPECT_NE(analytics().userId(), first);
    EXPECT_THAT(analytics().userId(), testing::MatchesRegex("[0-9a-f]{32}"));
}

}  // namespace
}  // namespace desktop
