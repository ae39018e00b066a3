/*
 * Checks the reminders that are set when the player leaves in mid-level and withdrawn on return.
 * Each test suspends the game, reads the pending reminders, moves the clock by days and comes
 * back, either by a fresh start or by resuming. The hints have to be read before the return, which
 * empties the list.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "desktop/host/machine.hpp"
#include "desktop/system/stored_notifications.hpp"
#include "support/playing.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// Reduces the reminders to their hints by cutting off the wording that opens each alert. The cut
// goes by length, so the alerts must begin with that wording.
struct ComingBack : support::Playing {
    /// Of each pending reminder, soonest first.
    std::vector<std::string> hints() {
        std::vector<std::string> found;
        for (const auto& [due, reminder] : machine().notifications().pending()) {
            found.push_back(reminder.alert.substr(app().kit().words.getText("alert").size()));
        }
        return found;
    }
};

TEST_F(ComingBack, LeavingInMidLevelHintsAtTheAnswerOnTopOfTheRevealedLetter) {
    startPastTutorial(60);
    openPlaylist("Sing-along");
    suspend();
    const std::vector<std::string> before = hints();
    // Later reminders give more away: one letter of OHSUSANNA, then two, then the gap after them
    // is open as well.
    EXPECT_THAT(before, ElementsAre(StartsWith("O _ _"), StartsWith("O H _"), StartsWith("O H ")));
    resume();
    EXPECT_THAT(hints(), IsEmpty());

    tapNamed("reveal_btn");
    advance(300ms);
    tapNamed("btn_use_joker");
    advance(2s);
    suspend();
    const std::vector<std::string> after = hints();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        // The joker's letter fills one gap in every hint, beyond what that hint gives anyway.
        EXPECT_EQ(std::ranges::count(after[i], '_'), std::ranges::count(before[i], '_') - 1) << after[i];
    }

    quit();
    skipAhead(std::chrono::days(8));
    start();
    // After eight days the second hint is shown on the start, and nothing stays pending.
    EXPECT_THAT(systemTexts(), testing::Contains(testing::EndsWith(after[1])));
    EXPECT_THAT(hints(), IsEmpty());
}

TEST_F(ComingBack, AReminderThatFellDueWhileTheWindowWasMinimisedIsNotLost) {
    startPastTutorial();
    openPlaylist("Sing-along");
    suspend();
    const std::string first = hints().at(0);
    skipAhead(std::chrono::days(4));
    resume();
    EXPECT_THAT(systemTexts(), testing::Contains(testing::EndsWith(first)));
    EXPECT_THAT(hints(), IsEmpty());
}

}  // namespace
}  // namespace game
