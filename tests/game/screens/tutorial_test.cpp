#include <ranges>

#include "level_fixture.hpp"

namespace game {
namespace {

class FirstLevel : public Level {
protected:
    bool showsHint(int hint) { return shows(app().kit().words.getText(fmt::format("tuto_{}", hint))); }

    void openTutorial() {
        start();
        openPlaylist(playlist);
    }

    void startLevel() {
        tap(recordCentre());
        advance(1600ms);
    }

    // Leaves the tutorial at its fourth hint, where the reveal button is the move it waits for.
    void reachReveal() {
        startLevel();
        tap(boardTiles().front());
        advance(400ms);
        tap(slot(1));
        advance(400ms);
    }

    void pressAndWait(const std::string& button) {
        tapNamed(button);
        advance(600ms);
    }
};

TEST_F(FirstLevel, LeadsANewPlayerThroughFiveStepsToAWin) {
    openTutorial();
    EXPECT_TRUE(showsHint(1));
    // The music stays silent until the record is tapped.
    EXPECT_EQ(heardSecond(), silence);
    pressAndWait("next_button");
    EXPECT_THAT(systemTexts(), IsEmpty());

    startLevel();
    EXPECT_TRUE(showsHint(2));
    EXPECT_NE(heardSecond(), silence);
    EXPECT_EQ(boardText().substr(0, 9), "OHSUSANNA");

    spell("O");
    // The slot is tapped too early to count, so O is still in place when the third hint asks for
    // it back.
    tap(slot(1));
    advance(400ms);
    EXPECT_TRUE(showsHint(3));
    spell("H");
    EXPECT_EQ(rackText(), "O________") << "each step takes its own move only";

    tap(slot(1));
    advance(400ms);
    EXPECT_TRUE(showsHint(4));
    // Removal is refused at this step. The 11 tiles counted below are the full 12 less the
    // revealed one.
    pressAndWait("remove_btn");
    pressAndWait("reveal_btn");
    EXPECT_TRUE(showsHint(5));
    EXPECT_EQ(boardTiles().size(), 11);

    pressAndWait("remove_btn");
    EXPECT_FALSE(showsNamed("tutorial"));
    // Three of the twelve tiles are not in the answer, and half of them, rounded up, is two: 11
    // becomes 9.
    EXPECT_EQ(boardTiles().size(), 9);
    EXPECT_EQ(profile().credits(), 0);

    const std::string rack = rackText();
    restart();
    awaitScene(scene_names::menu);
    openPlaylist(playlist);
    EXPECT_EQ(rackText(), rack);
    solve();
    EXPECT_TRUE(shows("Oh! Susanna") && shows("Stephen Foster") && shows("Level 2"));
    EXPECT_EQ(profile().credits(), 3);
    EXPECT_EQ(eventCount("tutorial:start"), 1);
}

// The board begins with the answer in order, so its first nine tiles spell it.
TEST_F(FirstLevel, AWinUnderTheOverlayEndsIt) {
    openTutorial();
    startLevel();
    // Quickly enough that the next step never comes.
    for (const Object& tile : boardTiles() | std::views::take(9)) tap(tile);
    advance(1s);
    EXPECT_EQ(eventCount("tutorial:end"), 1);

    continueToNextLevel();
    EXPECT_FALSE(showsNamed("tutorial"));
    spell("JI");
    EXPECT_EQ(rackText(), "JI_________");
}

// The full 12 tiles show that the revealed letter was taken back too, and a single overlay that
// the old one is gone.
TEST_F(FirstLevel, LeftAtItsLastStepStartsOver) {
    openTutorial();
    reachReveal();
    pressAndWait("reveal_btn");
    goBack();
    awaitScene(scene_names::menu);

    openPlaylist(playlist);
    EXPECT_EQ(allNamed("tutorial").size(), 1);
    EXPECT_TRUE(showsHint(1));
    startLevel();
    EXPECT_TRUE(showsHint(2));
    EXPECT_EQ(boardTiles().size(), 12);
}

// Yankee Doodle has twelve letters and uses up the whole board, so there is no tile to remove and
// the reveal is the last step.
TEST_F(FirstLevel, EndsEarlyWhenTheAnswerAllowsNoRemoval) {
    useSongs({"Yankee Doodle"});
    openTutorial();
    reachReveal();
    pressAndWait("reveal_btn");
    EXPECT_FALSE(showsNamed("tutorial"));
    EXPECT_FALSE(profile().tutorial());
}

}  // namespace
}  // namespace game
