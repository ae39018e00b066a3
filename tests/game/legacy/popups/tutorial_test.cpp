/*
 * Walks through the tutorial of the earlier game, a chain of overlays that each dim the screen and
 * light what the player should tap. The name of the current popup tells which step is showing, and
 * tapping its target leads to the next, so the steps have to be taken in order: tuto1, tuto2,
 * tuto15, tuto3, tuto4. Other tests leave that order, by a wrong letter, an alert, a spelled
 * answer or a dismissed overlay, and check that no dimmer or stale hint stays behind.
 */
#include <cmath>

#include "game/legacy/earlier_screens_test.hpp"
#include "game/screens/game/game_frames.hpp"

namespace game::legacy {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class EarlierTutorial : public EarlierScreensTest {
protected:
    // Enters the game without skipping the tutorial, so each test starts under its first overlay.
    void SetUp() override { enterGame(); }

    std::string overlay() { return kit().currentPopUp.name(); }

    void tapAndWait(std::string_view name) {
        tapNamed(name);
        // Gives the next overlay time to appear before its name is read.
        advance(1s);
    }

    /// The cells of the board that stand out from the dimmed screen.
    std::vector<std::string> lit() {
        // The buttons come before the tiles, and the checks with ElementsAre rely on that order.
        std::vector<std::string> names{"revealButton", "giftButton"};
        for (int id = 0; id < 12; ++id) names.push_back("tile_" + std::to_string(id));
        std::erase_if(names, [this](const std::string& name) {
            const Bounds cell = findNamed(name).bounds();
            // Taken near the left edge at half height, to meet the face of the cell rather than
            // the letter or picture on it.
            const Color face = colorAt({cell.left + 3, cell.centre().y});
            // The brighter of red and blue decides, so faces of different hues pass alike: 0.9 and
            // 0.2 count as lit, 0.5 and 0.6 as dimmed.
            return std::max(face.r, face.b) < 0.75;
        });
        return names;
    }
};

TEST_F(EarlierTutorial, LeadsThroughFiveOverlaysForFree) {
    const int coins = saved().credits;
    EXPECT_EQ(overlay(), "tuto1");
    EXPECT_TRUE(shows("Tap the record to hear the song."));
    EXPECT_THAT(lit(), IsEmpty());

    tapAndWait("fake_play_btn");
    EXPECT_TRUE(earlier().mManager.playing());
    EXPECT_EQ(overlay(), "tuto2");
    EXPECT_TRUE(showsPart("Tap a letter"));
    // Only the first six of the twelve tiles are lit in this step.
    EXPECT_THAT(lit(), ElementsAre("tile_0", "tile_1", "tile_2", "tile_3", "tile_4", "tile_5"));

    tapAndWait("tile_2");
    EXPECT_EQ(overlay(), "tuto15");
    EXPECT_TRUE(showsPart("take it back"));
    EXPECT_THAT(lit(), ElementsAre("tile_2"));

    // Tapping the placed letter again takes it back, which is what this step teaches.
    tapAndWait("tile_2");
    EXPECT_EQ(overlay(), "tuto3");
    EXPECT_TRUE(showsPart("reveals a letter"));
    EXPECT_THAT(lit(), ElementsAre("revealButton"));

    tapAndWait("revealButton");
    EXPECT_EQ(overlay(), "tuto4");
    EXPECT_TRUE(showsPart("clears away"));
    EXPECT_THAT(lit(), ElementsAre("giftButton"));

    tapAndWait("giftButton");
    EXPECT_EQ(overlay(), "none");
    EXPECT_FALSE(showsNamed("dimmer"));
    EXPECT_FALSE(saved().TUTORIAL_FLAG);
    // The reveal and the gift were both used on the way, and neither was charged.
    EXPECT_EQ(saved().credits, coins);
}

TEST_F(EarlierTutorial, PointsWithTheArrowOfEachStepTurnedItsWay) {
    struct Step {
        const char* overlay;
        const char* arrow;
        // A scale of -1 mirrors the arrow along that axis, and 1 leaves it as drawn.
        double xScale, yScale;
        const char* done;
    };
    // Upside down is turned over top to bottom, and mirrored left to right: each alone.
    for (const auto& [step, arrow, xScale, yScale, done] :
         {Step{"tuto1", "fleche_droite.png", 1, 1, "fake_play_btn"},
          Step{"tuto2", "arrow1.png", 1, 1, "tile_0"}, Step{"tuto15", "arrow1.png", 1, -1, "tile_0"},
          Step{"tuto3", "arrow1.png", -1, 1, "revealButton"},
          Step{"tuto4", "arrow1.png", -1, 1, "giftButton"}}) {
        ASSERT_EQ(overlay(), step);
        const Image shown = findImage(arrow);
        // The string_view makes this compare the characters; two plain pointers would be compared
        // by address.
        if (step == std::string_view("tuto1")) {
            // From the centre button of the record that it lifts.
            const Point from = findNamed("fake_vinyl_middle").bounds().centre();
            // The frame holds an offset from the centre of the lifted button, so the arrow keeps
            // to the record wherever that is placed.
            const LayoutFrame& frame = kit().layout.getFrame("arrow_1", "scripts.ui.tuto_popup");
            EXPECT_NEAR(shown.bounds().centre().x, from.x + frame.x, 0.01);
            EXPECT_NEAR(shown.bounds().centre().y, from.y + frame.y, 0.01);
        }
        EXPECT_EQ(shown.xScale(), xScale) << step;
        EXPECT_EQ(shown.yScale(), yScale) << step;
        tapAndWait(done);
    }
}

TEST_F(EarlierTutorial, ItsFirstStepLiftsARecordOfItsOwnWithTheRealOnesButtons) {
    EXPECT_NEAR(findImage("vinyl_bg_2.png").bounds().width(), 0.461 * display().width(), 0.01);
    for (const char* button : {"vinyl_middle", "play_btn"}) {
        const Bounds place = findNamed(std::string("fake_") + button).bounds();
        // Sizes are compared with the layout frames of the real buttons; the positions are left
        // out.
        EXPECT_NEAR(place.width(), gameFrame(kit(), button).w, 0.01) << button;
        EXPECT_NEAR(place.height(), gameFrame(kit(), button).h, 0.01) << button;
    }
}

TEST_F(EarlierTutorial, ALetterPlacedOutOfTurnBringsBackTheTakeBackStepAlone) {
    // The song is started, a letter placed and taken back, and then another letter placed where
    // the reveal button was expected.
    for (const char* name : {"fake_play_btn", "tile_0", "tile_0", "tile_7"}) tapAndWait(name);
    EXPECT_EQ(overlay(), "tuto15");
    // A second dimmer would mean that the overlay of the reveal step was still there beneath this
    // one.
    EXPECT_EQ(allNamed("dimmer").size(), 1);
    EXPECT_THAT(lit(), ElementsAre("tile_7"));
}

TEST_F(EarlierTutorial, AnAlertClosesTheOverlayAndDoesNotDarkenTheScreenTwice) {
    tapAndWait("fake_play_btn");
    kit().cAlert.pop("Hello");
    nextFrame();
    EXPECT_NE(overlay(), "tuto2");
    // The one dimmer left is the alert's; the overlay has to take its own away.
    EXPECT_EQ(allNamed("dimmer").size(), 1);
}

TEST_F(EarlierTutorial, APlayerWhoJustSpellsTheAnswerIsNotLeftUnderAnOverlay) {
    tapAndWait("fake_play_btn");
    // The first nine tiles hold the answer's letters in order, so tapping them from 0 to 8 spells
    // it.
    for (int id = 0; id < 9; ++id) {
        const Bounds tile = findNamed("tile_" + std::to_string(id)).bounds();
        tap({tile.centre().x, tile.bottom - 2});  // Below the hint's card.
        advance(300ms);
    }
    advance(1s);
    tapText("Continue");
    advance(1s);

    EXPECT_FALSE(showsNamed("nextPopup"));
    EXPECT_FALSE(showsNamed("dimmer"));
    EXPECT_TRUE(earlier().mManager.playing());
}

TEST_F(EarlierTutorial, ItsCardsHideNoControlAndATapThroughThemPressesNothing) {
    // What still takes taps under the dimmer, besides the record, whose gestures rest while a hint is up;
    // the answer's slots, and the record that the first step lifts.
    std::vector<std::string> inSight{"revealButton", "giftButton",        "durationBtn",
                                     "nextLevelBtn", "fake_vinyl_middle", "fake_play_btn"};
    for (int id = 0; id < 12; ++id) inSight.push_back("tile_" + std::to_string(id));
    for (int slot = 1; slot <= 9; ++slot) inSight.push_back("slot_" + std::to_string(slot));
    // Where the tiles lie stands for the state of the board: a letter placed or taken back would
    // move one of them.
    const auto tiles = [this] {
        std::vector<Bounds> places;
        for (int id = 0; id < 12; ++id) places.push_back(findNamed("tile_" + std::to_string(id)).bounds());
        return places;
    };

    // The take-back step is number 15 but comes between 2 and 3, so the list follows the order of
    // play.
    const std::pair<int, const char*> steps[] = {
        {1, "fake_play_btn"}, {2, "tile_0"}, {15, "tile_0"}, {3, "revealButton"}, {4, "giftButton"}};
    for (const auto& [step, target] : steps) {
        const std::string overlayName = "tuto" + std::to_string(step);
        ASSERT_EQ(overlay(), overlayName);
        const Bounds card = findNamed("hint_card").bounds();
        for (const std::string& name : inSight) {
            if (!showsNamed(name)) continue;  // The first step's record.
            const Bounds place = findNamed(name).bounds();
            // Two rectangles overlap when each begins before the other ends, on both axes. The
            // comparisons are strict, so a card that ends at 100 does not hide a tile that begins
            // at 100.
            EXPECT_FALSE(place.left < card.right && card.left < place.right && place.top < card.bottom &&
                         card.top < place.bottom)
                << overlayName << "'s card hides " << name;
        }

        using enum MusicManager::Phase;
        // State is noted anew for each step, since tapping the step's target changes it.
        const MusicManager::Phase phase = earlier().mManager.phase();
        const int coins = saved().credits;
        const std::vector<Bounds> board = tiles();
        for (const double across : {0.05, 0.3, 0.5, 0.7, 0.95}) {
            for (const double down : {0.1, 0.5, 0.9}) {
                // Fifteen taps spread over the card, kept off its edges: on a card from 100 to
                // 300, 0.05 across gives 110.
                tap({std::lerp(card.left, card.right, across), std::lerp(card.top, card.bottom, down)});
                advance(50ms);
            }
        }
        // Leaves time for a delayed reaction to a tap to show before the state is compared.
        advance(200ms);
        EXPECT_EQ(overlay(), overlayName);
        // Neither started nor paused, though it may have played to its end.
        const MusicManager::Phase now = earlier().mManager.phase();
        EXPECT_TRUE(now == phase || (phase == Playing && (now == Stopping || now == AtRest))) << overlayName;
        EXPECT_EQ(saved().credits, coins) << overlayName;
        EXPECT_EQ(tiles(), board) << overlayName;

        tapAndWait(target);
    }
    EXPECT_EQ(overlay(), "none");
}

TEST_F(EarlierTutorial, GoesOnAfterItsFirstOverlayWasDismissed) {
    // A result of true means that the screen used the key itself, here to dismiss the overlay.
    EXPECT_TRUE(earlier().game.screen->takeBackKey());
    advance(200ms);
    EXPECT_EQ(overlay(), "none");
    EXPECT_FALSE(earlier().mManager.playing());

    // Placing a letter picks the tutorial up at the take-back step, although the song was never
    // started and the second step never shown.
    tapAndWait("tile_0");
    EXPECT_EQ(overlay(), "tuto15");
}

}  // namespace
}  // namespace game::legacy
