/*
 * Launches the app under chosen devices and locales and compares the two profile documents, and
 * the objects read from them, with the values expected. Device, locale and saved documents are set
 * before the launch or restart that reads them, since they take effect there. `quiz_profile`
 * follows the current locale, whereas `quiz_profil` keeps what the first launch wrote.
 */
#include <gmock/gmock.h>

#include "game/app/app.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

struct EachDevice : support::GameTest, testing::WithParamInterface<const char*> {
    EachDevice() { setup().device = GetParam(); }
};

TEST_P(EachDevice, AFirstLaunchWritesBothProfilesWithTheirStartValues) {
    setup().locale = "fr_BE";
    launch();

    const Json profile = readJson("quiz_profile");
    EXPECT_EQ(profile["credits"].integer(), 0);
    EXPECT_EQ(profile["tutorial"].boolean(), true);
    EXPECT_EQ(profile["lastCategoryPlayed"].integer(), 1);
    EXPECT_EQ(profile["currentLevel"].integer(), 0);
    EXPECT_EQ(profile["country"].text(), "be");

    const Json expected = *Json::parse(R"({"myCountry": "be", "lang": "fr", "credits": 30000, "level": "[1]",
        "currentQ": "default", "currentT": "default", "currentId": 0, "currentPack": 1, "tutorial": true,
        "scratchTime": 0, "dFlag": true, "rFlag": true, "vFlag": true, "fbFlag": true, "CatTouchedOnce": false,
        "LAST_CATEGORY_PLAYED": 1, "Categories": "[]", "UppedDuration": "[]", "IsDurationAsked": "[false]",
        "NbPlay": "[0]", "NbRevealNotif": [0], "IsPremiumAlreadyShown": false, "IsPremiumEnabled": false})");
    // Comparing the dumps also compares types: `level` is the string "[1]", while `NbRevealNotif`
    // is a real list.
    const Json first = readJson("quiz_profil");
    for (const auto& [key, value] : expected.members()) EXPECT_EQ(first[key].dump(), value.dump()) << key;
    EXPECT_EQ(first["letters"].members().size(), 12U);
    // The one member more is `letters`, of which the test fixes just the size. Any further key
    // would fail here.
    EXPECT_EQ(first.members().size(), expected.members().size() + 1);
}

TEST_P(EachDevice, ALaterLocaleMovesTheProfileButNotTheFirstLaunchValues) {
    setup().locale = "fr_FR";
    launch();
    const auto written = readDocument("quiz_profil");
    setup().locale = "de_AT";
    restart();

    const Toolkit& kit = app().kit();
    // Country and language are joined: "at" and "de" from the new locale, against "fr" and "fr"
    // from the first launch.
    EXPECT_EQ(kit.profile.country + kit.profile.lang, "atde");
    EXPECT_EQ(kit.firstLaunch.myCountry + kit.firstLaunch.lang, "frfr");
    EXPECT_EQ(readDocument("quiz_profil"), written);

    // Popups that are built during start-up read it as soon as it exists.
    const FirstLaunchProfile justBuilt(kit.files, kit.device);
    EXPECT_EQ(justBuilt.myCountry + justBuilt.lang, "frfr");
}

INSTANTIATE_TEST_SUITE_P(StartUp, EachDevice,
                         testing::Values("iphone", "iphone5", "ipad", "android", "android-tall", "amazon"));

using StartUp = support::GameTest;

TEST_F(StartUp, OnlyALargeAndroidScreenCountsAsATablet) {
    for (const auto& [device, expected] : {std::pair{"amazon", 2}, {"android", 1}, {"ipad", 1}}) {
        setup().device = device;
        restart();
        EXPECT_EQ(app().kit().profile.device, expected) << device;
    }
}

TEST_F(StartUp, TheSimulatorHasNoAnalyticsUser) {
    setup().simulator = true;
    app().kit().profile.save();
    EXPECT_EQ(readJson("quiz_profile")["uid"].integer(), 1);
}

TEST_F(StartUp, AFirstLaunchProfileKeepsItsGoodValuesBesideBadOnes) {
    setup().locale = "fr_FR";
    // Each value is judged alone. The 7 is no country, so the locale's "fr" stands in; "x" drops
    // out of the level list, yet 6 keeps position 3; "3" is no list, so NbPlay starts afresh; the
    // category "../x" is left out, and the price "15" is read as a number.
    writeDocument("quiz_profil", R"({"myCountry": 7, "lang": "ru", "level": "[4,\"x\",6]", "NbPlay": "3",
        "Categories": "[{\"id\":\"../x\"},{\"id\":2,\"price\":\"15\"}]", "LAST_CATEGORY_PLAYED": -1e99})");

    const FirstLaunchProfile& profile = app().kit().firstLaunch;
    EXPECT_EQ(profile.myCountry, "fr");
    EXPECT_EQ(profile.lang, "ru");
    EXPECT_EQ(profile.level, (ByPosition<int>{{1, 4}, {3, 6}}));
    EXPECT_EQ(profile.NbPlay, (ByPosition<int>{{1, 0}}));
    EXPECT_EQ(profile.LAST_CATEGORY_PLAYED, 1);
    ASSERT_EQ(profile.Categories.size(), 1U);
    EXPECT_EQ(profile.Categories[0].price, 15);
}

}  // namespace
}  // namespace game
