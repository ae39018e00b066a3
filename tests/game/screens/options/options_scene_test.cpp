/*
 * Drives the options screen: starting the game over, and writing to support. Saved progress, the
 * device and the support address are set before the start; each test then opens the options, taps
 * a button and reads the alert, the mail or the scene that follows. Alerts are found by the game's
 * own wording for a key, so the tests do not depend on the text of one language.
 */
#include <gmock/gmock.h>

#include "support/playing.hpp"

namespace game {
namespace {

using testing::Contains;
using testing::IsEmpty;

struct Options : support::Playing {
    std::string word(const char* key) { return app().kit().words.getText(key); }
};

// The second playlist's name is noted early, because its badge is looked up by name after the
// reset and a fresh start.
TEST_F(Options, StartingOverIsAskedForAndKeepsCoinsAndUnlockedPlaylists) {
    editProgress("1", Json::object({{"level", 4}}));
    editProgress("2", Json::object({{"level", 3}, {"unlocked", true}}));
    startPastTutorial(75);
    const std::string second = app().downloadManager().findCategory("2")->name;
    openOptions();

    tapNamed("button_back_lvl1");
    advance(300ms);
    // The card's face under each label.
    const auto faceOf = [this](const std::string& label) {
        return findText(label).parent().children()[0].fill();
    };
    const Color cancel = faceOf(word("valide_reset_cancel"));
    const Color startOver = faceOf(word("valide_reset_ok"));
    // Red has to exceed green clearly on the button that erases, and the cancel button has to be
    // lighter over the three channels together, so that the two cannot be mixed up.
    EXPECT_GT(startOver.r - startOver.g, 0.3) << "a warm face";
    EXPECT_GT(cancel.r + cancel.g + cancel.b - (startOver.r + startOver.g + startOver.b), 0.5)
        << "a quiet one";
    answerAlert(word("valide_reset_cancel"));
    EXPECT_EQ(scene(), scene_names::options);
    EXPECT_EQ(app().downloadManager().findCategory("1")->state.level, 4);

    tapNamed("button_back_lvl1");
    answerAlert(word("valide_reset_ok"));
    awaitScene(scene_names::menu);
    EXPECT_EQ(badgeOf("Sing-along"), "1");

    kill();
    start();
    // Badge "1" says two things: level 3 has gone back to 1, and the playlist is still unlocked,
    // or the badge would read "locked".
    EXPECT_EQ(badgeOf(second), "1");
    EXPECT_EQ(profile().credits(), 75);
}

// The button answers with a notice instead of the question, and the player stays on the options.
TEST_F(Options, AProfileAtLevelOneHasNothingToReset) {
    editProfile(Json::object({{"currentLevel", 1}}));
    startPastTutorial();
    openOptions();
    tapNamed("button_back_lvl1");
    EXPECT_THAT(systemTexts(), Contains(word("already_lvl_1")));
    answerAlert(word("ok"));
    EXPECT_EQ(scene(), scene_names::options);
}

// The locale fr_CA is written fr-CA in the subject, and the body ends with the same subject
// followed by the device's details. The two seconds at the end outlast the delay after which a
// missing mail program is reported.
TEST_F(Options, FeedbackGoesToSupportWithTheDevicesDetails) {
    setup().device = "iphone5";
    setup().locale = "fr_CA";
    setup().adjust = [](DeviceInfo& device) { device.appVersion = "7.1"; };
    settings().supportAddress = "help@songs.example";
    startPastTutorial();
    openOptions();
    tapNamed("btn_feedback");
    resume();

    ASSERT_EQ(mails().size(), 1U);
    const Mail& mail = mails().front();
    EXPECT_EQ(mail.to, "help@songs.example");
    EXPECT_EQ(mail.subject, "[Pellora] [fr-CA] [Apple] [7.1]");
    EXPECT_THAT(mail.body, testing::EndsWith(mail.subject + "\r\nArchitecture: desktop\r\n" +
                                             platform().device.deviceId + "\r\niPhone\r\n"));
    advance(2s);
    EXPECT_THAT(systemTexts(), IsEmpty());
}

TEST_F(Options, APlayerWithoutAMailProgramIsToldAMomentLater) {
    startPastTutorial();
    openOptions();
    setBrowserWorks(false);
    tapNamed("btn_feedback");
    // The notice is due between 1200 and 1300 ms after the tap; checking both sides pins down the
    // delay.
    advance(1200ms);
    EXPECT_THAT(systemTexts(), IsEmpty());
    advance(100ms);
    EXPECT_THAT(systemTexts(), Contains("Please link an Email account"));
}

}  // namespace
}  // namespace game
