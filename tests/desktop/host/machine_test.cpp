/*
 * Drives the machine through the DeviceTest harness: minimising, focus, the back key, restarts and
 * dialogs. The fixture records the lifecycle events and counts the keys that get through to the
 * app, and the tests compare these records with what the player did. The locale tests at the end
 * call their functions directly and need no device.
 */
#include "desktop/host/machine.hpp"

#include <gmock/gmock.h>

#include "desktop/host/locale.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/device/audio.hpp"
#include "engine/device/system_events.hpp"
#include "engine/display/shape.hpp"
#include "support/device_test.hpp"

namespace desktop {
namespace {

using namespace std::chrono_literals;
using engine::Lifecycle;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto page = "http://services.localhost/pages/";

class Hosting : public support::DeviceTest {
protected:
    Hosting() {
        platform().events.lifecycle.connect(owner(), [this](Lifecycle event) { events.push_back(event); });
        // The count is at least 1 after the increment, so the handler returns true each time.
        platform().events.key.connect(owner(), [this](const auto&) { return ++keys > 0; });
    }

    std::vector<Lifecycle> events;
    int keys = 0;
};

TEST_F(Hosting, ClockAndSoundStandStillWhileMinimised) {
    const auto channel = audio().play(audio().loadSound("audio/win.wav"), {.duration = 500ms});
    advance(100ms);
    suspend();
    // Suspending twice, like resuming twice below, must give one event only.
    suspend();
    advance(10s);
    // The 10s while suspended do not count, so the sound has used 100 of its 500ms and still plays
    // after the resume.
    EXPECT_EQ(scheduler().now(), 100ms);

    resume();
    resume();
    EXPECT_TRUE(audio().isPlaying(channel));
    EXPECT_THAT(events, ElementsAre(Lifecycle::Suspend, Lifecycle::Resume));
}

TEST_F(Hosting, AnOutsideAddressSuspendsUntilTheWindowIsRestoredAndFocused) {
    platform().dialogs.openUrl(page);
    advance(1min);
    // Minimising and restoring is not enough to resume; the event comes only with the focus below.
    machine().setMinimised(true);
    machine().setMinimised(false);
    EXPECT_THAT(events, ElementsAre(Lifecycle::Suspend));

    machine().setFocused(true);
    EXPECT_THAT(events, ElementsAre(Lifecycle::Suspend, Lifecycle::Resume));
    EXPECT_THAT(openedUrls(), ElementsAre(page));
}

TEST_F(Hosting, TheRateSheetOutlastsAChangeOfFocus) {
    platform().dialogs.showRateDialog({});
    advance(1s);
    machine().setFocused(false);
    // Regaining the focus, which ends the wait after openUrl, must not end this one.
    machine().setFocused(true);
    advance(1min);
    EXPECT_THAT(events, ElementsAre(Lifecycle::Suspend));
}

TEST_F(Hosting, TheBackKeyGoesToAnAlertOrTheKeyboardBeforeTheApp) {
    display().takeKeyboard(
        owner(), [](const auto&) {}, [] {});
    // This press closes the keyboard and the next one goes to the alert, which stays open, so
    // neither reaches the app.
    pressBack();
    EXPECT_FALSE(display().keyboardTaken());

    platform().dialogs.showAlert({"Title", "Message", {"Fine"}});
    nextFrame();
    pressBack();
    EXPECT_EQ(keys, 0);

    answerAlert("Fine");
    EXPECT_THAT(systemTexts(), IsEmpty());
    pressBack();
    // A single press calls the key handler twice, hence 2 and not 1.
    EXPECT_EQ(keys, 2);
}

TEST_F(Hosting, TheDeviceIdLastsAsLongAsTheDocuments) {
    const std::string first = platform().device.deviceId;
    // Ends the run; the next use of platform() starts another one on the same documents.
    switchOff();
    EXPECT_EQ(platform().device.deviceId, first);

    switchOff();
    // Written while the device is off, so that the next start reads it. It is not 32 hex digits
    // and must give way to a new id.
    writeDocument("device_id", "../damaged");
    EXPECT_THAT(platform().device.deviceId, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(platform().device.deviceId, first);
}

TEST_F(Hosting, TheHarnessFindsAndTapsOnlyWhatAPlayerCould) {
    int taps = 0;
    const auto label = [&](const char* text, double x) {
        return engine::Text::create(stage(), {.text = text, .x = x, .y = 100});
    };
    label("Under", 60).onTap(owner(), [&] { ++taps; });
    label("Off screen", -500);
    label("Hidden", 160).setAlpha(0);
    label("Over", 260);
    EXPECT_THAT(texts(), ElementsAre("Over", "Under"));
    // The error for a text that cannot be tapped lists those that can, which is why it contains
    // "Under".
    EXPECT_THAT([&] { tapText("Hidden"); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("Under")));

    tapText("Under");
    // The rectangle covers the label and takes the second tap, so `taps` stays at 1.
    engine::Shape::rect(stage(), {60, 100, 100, 100}).swallowInput();
    tapText("Under");
    EXPECT_EQ(taps, 1);
    // The position of a rectangle is its centre: 100 high around y = 100 it ends at 150, so 140 is
    // inside and 160 outside.
    EXPECT_EQ(colorAt({60, 140}), engine::white);
    EXPECT_EQ(colorAt({60, 160}), engine::black);

    engine::Image::create(stage(), "images/nothing.png");
    EXPECT_THAT(missingAssets(), ElementsAre("images/nothing.png"));
}

TEST_F(Hosting, TheHarnessReadsMailsBack) {
    // Space, &, ?, + and = have meanings of their own in a URL and must come back unchanged.
    platform().dialogs.composeMail({.to = "a@b.example", .subject = "Tea & cake?", .body = "1+1=2"});
    ASSERT_EQ(mails().size(), 1U);
    EXPECT_EQ(mails()[0].to, "a@b.example");
    EXPECT_EQ(mails()[0].subject, "Tea & cake?");
    EXPECT_EQ(mails()[0].body, "1+1=2");
}

TEST(LocaleNames, GiveALanguageAndACountry) {
    // Encoding and modifier are dropped and the case is put right. A language alone gives its own
    // letters as the country, so "ru" becomes RU, and C and POSIX count as British English. Names
    // with a missing or malformed part give no locale.
    const std::vector<std::pair<std::string, std::optional<Locale>>> cases{
        {"fr_FR", Locale{"fr", "FR"}},
        {"de_AT.UTF-8@euro", Locale{"de", "AT"}},
        {"PT-br", Locale{"pt", "BR"}},
        {"ru", Locale{"ru", "RU"}},
        {"C.UTF-8", Locale{"en", "GB"}},
        {"POSIX", Locale{"en", "GB"}},
        {"", {}},
        {"fr_", {}},
        {"f/_FR", {}},
        {"french", {}},
    };
    for (const auto& [name, locale] : cases) EXPECT_EQ(parseLocale(name), locale) << name;
}

TEST(LocaleNames, ThatTheDeviceCannotFollowAreToldWithTheCountryThatTheGameUses) {
    struct Case {
        std::string name;
        std::string country;
        std::optional<std::string> told;
    };
    // The country told is the one passed in, not the one in the name, as the two xx_YY cases show.
    // No message is due for a known language, even with an unknown country, nor for C or an empty
    // name.
    const std::vector<Case> cases{
        {"xx_YY", "YY", "xx_YY: there are no texts in xx, so the game speaks English, in the country YY"},
        {"xx_YY", "GB", "xx_YY: there are no texts in xx, so the game speaks English, in the country GB"},
        {"es_MX.UTF-8", "MX",
         "es_MX.UTF-8: there are no texts in es, so the game speaks English, in the country MX"},
        {"zh_Hans_CN", "GB",
         "zh_Hans_CN: it is not a locale such as fr_FR, so the game speaks English, in the country GB"},
        {"ru_UA", "UA", {}},
        {"de-ch", "CH", {}},
        {"en_ZZ", "ZZ", {}},
        {"C.UTF-8", "GB", {}},
        {"", "GB", {}},
    };
    for (const auto& [name, country, told] : cases) EXPECT_EQ(unfollowedLocale(name, country), told) << name;
}

}  // namespace
}  // namespace desktop
