/*
 * Covers the home screen from the first launch with its coach mark to a grid of hundreds of
 * playlists. Scripted answers from the local services decide what the catalogue, song lists and
 * thumbnails return and how late, while edited progress sets what the player has reached. The
 * cases then read badges, tiles, draw order and the current scene. Scripts and progress have to be
 * in place before the start that should see them, so several cases quit and start again.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "desktop/stand_ins/services/local_services.hpp"
#include "support/legibility.hpp"
#include "support/playing.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HomeScreen : public support::Playing {
protected:
    static constexpr const char* welcome = "Welcome!\nTap this playlist to start.";

    /// "List 1", "List 2" and so on, without pictures.
    void servePlaylists(int count) {
        Json::Array records;
        for (int n = 1; n <= count; ++n) {
            // The price equals the number in the name, so the unlock question shows which tile was
            // tapped.
            records.push_back(Json::object(
                {{"id", n}, {"name", fmt::format("List {}", n)}, {"price", n}, {"available_in", "all"}}));
        }
        services().script("/catalogue/api/get_categories/",
                          {.body = Json::object({{"categories", Json::array(std::move(records))}}).dump()});
    }
};

TEST_F(HomeScreen, FirstLaunchShowsEveryPlaylistAndTheCarouselUnderTheCoachMark) {
    start();
    Point previous;
    for (const char* name : {"Sing-along", "Classical", "Piano", "Folk", "Opera", "Winter"}) {
        const Point cell = tileOf(name).position();
        // The row is compared first and then the column, so the tiles must follow each other in
        // reading order.
        EXPECT_LT(std::pair(previous.y, previous.x), std::pair(cell.y, cell.x)) << name;
        previous = cell;
    }
    EXPECT_FALSE(showsImage("cover_default.png"));
    EXPECT_TRUE(shows("Thumb Drummer"));
    EXPECT_TRUE(shows(welcome));

    // One object from each area around the coach mark. Taps on them must open no options, shop,
    // purchase or link.
    for (const Object& covered :
         {tileOf("Classical"), findNamed("btn_options"), findNamed("coins_text"), Object(findText("Free"))}) {
        tap(covered);
        advance(500ms);
    }
    EXPECT_EQ(scene(), scene_names::menu);
    EXPECT_FALSE(showsNamed("btn_buy_cat"));
    EXPECT_TRUE(app().kit().currentPopUp.empty());
    EXPECT_THAT(openedUrls(), IsEmpty());
}

TEST_F(HomeScreen, CoachMarkLiesUnderTheCatalogueOverlayUntilTheCatalogueAnswers) {
    services().script("/catalogue/api/get_categories/", {.delay = 5s});
    launch();
    advance(3s);
    ASSERT_TRUE(showsNamed("loader_panel"));
    EXPECT_TRUE(shows(welcome));
    // The place in the draw order: a greater number is drawn later and so lies on top.
    const auto depth = [this](const Object& object) {
        const std::vector<Object> drawn = display().objects();
        return std::ranges::find(drawn, object) - drawn.begin();
    };
    EXPECT_GT(depth(findNamed("loader_panel")), depth(findNamed("coach_tile")));
    // The mark is in sight but the overlay lies over it, so this tap must not start the tutorial;
    // the menu is still reached next.
    tapNamed("coach_tile");

    awaitScene(scene_names::menu);
    // The catalogue's answer must not leave a second coach mark on top of the first.
    EXPECT_EQ(allTexts(welcome).size(), 1U);
    // The lifted tile wears no badge of its own: even the topmost badge lies under the dimmer.
    EXPECT_LT(depth(findNamed("badge")), depth(findNamed("coach_mark")));
    tapNamed("coach_tile");
    awaitScene(scene_names::game);
}

TEST_F(HomeScreen, CatalogueOverlayLeavesTheCoachMarkInSightOnEveryDevice) {
    // What the overlay and the coach mark draw over their dimmers.
    const auto partsOf = [this](std::string_view group) {
        std::vector<Object> parts = Group(findNamed(group).node()).children();
        std::erase_if(parts,
                      [](const Object& part) { return part.name() == "dark_bg" || part.name() == "dimmer"; });
        return parts;
    };
    // Names a part for the failure message by its own name, else its text, else its image file.
    const auto what = [](const Object& part) -> std::string {
        if (!part.name().empty()) return part.name();
        if (const Text text = Text::from(part)) return text.text();
        return Image::from(part).file().name;
    };

    for (const char* device : {"iphone", "iphone5", "ipad", "android", "android-tall"}) {
        SCOPED_TRACE(device);
        switchOff();
        setup().device = device;
        // The answer comes one second after the check, so the overlay is still up and already
        // shows its text for a long wait.
        services().script("/catalogue/api/get_categories/", {.delay = 14s});
        launch();
        advance(13s);
        ASSERT_TRUE(shows(app().kit().words.getText("loading_long")));

        const std::vector<Object> coachMark = partsOf("coach_mark");
        ASSERT_EQ(coachMark.size(), 4U);  // The tile, the arrow, the hint and its card.
        // Collects every overlapping pair instead of stopping at the first, so a failure lists all
        // that is covered on that device.
        std::vector<std::string> hidden;
        for (const Object& over : partsOf("loading_popup")) {
            for (const Object& part : coachMark) {
                if (support::meet(part.bounds(), over.bounds()))
                    hidden.push_back(what(over) + " over " + what(part));
            }
        }
        EXPECT_THAT(hidden, IsEmpty());
    }
}

TEST_F(HomeScreen, CoachMarkOutlastsTheBackKeyAndStartsTheTutorial) {
    settings().debug = true;  // For the log.
    start();
    pressBack();
    advance(300ms);
    // Refuses the exit question that the back key has raised over the coach mark.
    tapText("No");
    advance(300ms);
    ASSERT_EQ(allTexts(welcome).size(), 1U);

    tapNamed("coach_tile");
    EXPECT_EQ(profile().tutorialStep, 1);
    // The dimmer, the tile, the arrow and the text; the card behind the text is no element of its own.
    const std::vector<std::string>& lines = consoleLines();
    // Searches backwards for the latest drawing. The base of a reverse iterator points just past
    // the line found, so only removals after that drawing are counted, not those of an earlier
    // one.
    const auto drawn = std::ranges::find_if(lines.rbegin(), lines.rend(), [](const std::string& line) {
        return line.find("Draw tuto") != std::string::npos;
    });
    EXPECT_EQ(std::count_if(
                  drawn.base(), lines.end(),
                  [](const std::string& line) { return line.find("Remove element") != std::string::npos; }),
              4);
    awaitScene(scene_names::game);
    EXPECT_EQ(app().gameState().currentAnswer, "OHSUSANNA");
    // The tutorial song does not count as a playlist played.
    EXPECT_FALSE(profile().lastCategoryPlayed);

    // The tutorial was left unsolved, so the coach mark has to return, and only once.
    app().kit().utils.switchScene("menu");
    awaitScene(scene_names::menu);
    EXPECT_EQ(allTexts(welcome).size(), 1U);
}

TEST_F(HomeScreen, BadgesFollowTheProgress) {
    editProgress("2", Json::object({{"unlocked", true}, {"level", 4}}));
    // Finished but never unlocked: the lock wins over the tick.
    editProgress("3", Json::object({{"finished", true}}));
    startPastTutorial();
    EXPECT_FALSE(shows(welcome));
    EXPECT_EQ(badgeOf("Sing-along"), "1");
    EXPECT_EQ(badgeOf("Classical"), "4");
    EXPECT_EQ(badgeOf("Piano"), "locked");

    openPlaylist("Sing-along");
    EXPECT_EQ(profile().lastCategoryPlayed, "1");
    solve();
    continueToNextLevel();
    tapNamed("btn_back");
    awaitScene(scene_names::menu);
    EXPECT_EQ(badgeOf("Sing-along"), "2");
    // One badge for each of the six tiles; a badge that was added instead of replaced would raise
    // the count.
    EXPECT_EQ(allNamed("badge").size(), 6U);
}

TEST_F(HomeScreen, FinishedPlaylistThatGainsSongsLosesItsTick) {
    editProgress("2", Json::object({{"unlocked", true}}));
    // With a single song in the list, finishing one level finishes the whole playlist.
    services().script("/catalogue/api/get_songs/2/",
                      {.body = R"({"elements": [{"id": "201", "answer": "Beethoven", "score": 1}]})"});
    startPastTutorial();
    app().downloadManager().findCategory("2")->finishLevel();
    start();
    ASSERT_EQ(badgeOf("Classical"), "completed");

    // The service goes back to its usual, longer list. After the stored version is reset and two
    // days have passed, the next start takes in the new songs, and the tick gives way to level 2.
    services().clearScripts();
    quit();
    editProgress("2", Json::object({{"remoteVersion", 0}}));
    skipAhead(48h);
    start();
    EXPECT_EQ(badgeOf("Classical"), "2");
}

TEST_F(HomeScreen, PlaceholdersGiveWayToTilesAndAFailedThumbnailToTheDefaultCover) {
    startPastTutorial();
    quit();
    removeDocument("songs/3/thumbnail.png");
    // The late failure keeps Piano a placeholder at the one-second check, while Classical already
    // has its tile.
    services().script("/catalogue/files/3/thumbnail.png", {.status = 404, .delay = 2s});
    launch();
    advance(1s);
    EXPECT_TRUE(showsNamed("playlist:Classical"));
    EXPECT_EQ(allImages("cover_default.png").size(), 4U);
    const Point cell = findNamed("placeholder:Piano").position();

    awaitScene(scene_names::menu);
    // The tile takes over the placeholder's cell, so the grid does not shift as thumbnails arrive.
    EXPECT_EQ(tileOf("Piano").position(), cell);
    EXPECT_EQ(allImages("cover_default.png").size(), 1U);
}

TEST_F(HomeScreen, LongGridScrollsToItsLastRowWithoutPressingATile) {
    for (const int count : {13, 500}) {
        SCOPED_TRACE(count);
        servePlaylists(count);
        skipAhead(48h);
        startPastTutorial();
        // The drag begins and ends on the grid, and must scroll it without counting as a tap that
        // asks to buy.
        drag({160, 400}, {160, 100});
        wheel({160, 300}, -1000);
        advance(1s);
        EXPECT_FALSE(showsNamed("btn_buy_cat"));

        const std::string last = fmt::format("List {}", count);
        // The last row must clear the carousel by more than 10, or its tiles would be covered.
        EXPECT_LT(tileOf(last).bounds().bottom + 10, findNamed("carousel").bounds().top);
        tap(tileOf(last));
        advance(1s);
        EXPECT_TRUE(shows(fmt::format("Unlock ({}", count)));
    }
}

TEST_F(HomeScreen, ShakenTilesSwingAndComeToRest) {
    startPastTutorial();
    const Object tile = tileOf("Winter");
    double least = 0;
    double most = 0;
    // Watches every frame, since a reading at the end of a swing would miss its widest points.
    owner().everyFrame([&](Millis) {
        least = std::min(least, tile.rotation());
        most = std::max(most, tile.rotation());
    });
    shake();
    advance(1500ms);
    shake();
    advance(1200ms);
    EXPECT_NEAR(least, -20, 2);
    EXPECT_NEAR(most, 20, 2);

    // The callback refers to these two variables, so clearing them starts a new measurement. Both
    // stay 0 only if the tile does not move for the whole second.
    least = most = 0;
    advance(1s);
    EXPECT_THAT((std::array{least, most}), ElementsAre(0, 0));
}

TEST_F(HomeScreen, WithoutTheServiceTheFirstPlaylistPlaysAndTheOthersComeLater) {
    services().setDown(true);
    startPastTutorial();
    EXPECT_FALSE(shows("Classical"));
    openPlaylist("Sing-along");
    // The first playlist is playable without any answer from the service.
    EXPECT_EQ(boardTiles().size(), 12U);

    services().setDown(false);
    start();
    EXPECT_EQ(badgeOf("Classical"), "locked");
    EXPECT_TRUE(shows("Thumb Drummer"));
}

TEST_F(HomeScreen, SongsListThatComesLateDoesNotPullThePlayerOffTheOptions) {
    startPastTutorial();
    services().script("/catalogue/api/get_songs/2/", {.hang = true});
    // Unlocked directly, so that the tap asks for the songs list instead of a purchase.
    app().downloadManager().findCategory("2")->state.unlocked = true;
    tap(tileOf("Classical"));
    tapNamed("btn_options");
    awaitScene(scene_names::options);
    // The held answer arrives only now, when the player has already moved on.
    services().release();
    advance(1s);
    EXPECT_EQ(scene(), scene_names::options);
}

}  // namespace
}  // namespace game
