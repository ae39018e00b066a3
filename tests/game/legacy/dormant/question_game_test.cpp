/*
 * Plays a question game that keeps its own list of levels beside the shared profile. Loading a
 * level writes the current answer and question id to the profile, and fetching moves on to a
 * question that is not done. Tests mark a question as done on the list itself, then fetch or load
 * to see the effect. Reaching the end brings an alert, and a reset starts again from the first
 * question.
 */
#include "game/legacy/dormant/question_game.hpp"

#include "game/legacy/earlier_screens_test.hpp"

namespace game::legacy {
namespace {

using testing::Contains;
using testing::IsEmpty;

struct Questions : EarlierScreensTest {
    /// Its questions have the ids 1, 2 and so on; the second has a very long answer.
    QuestionGame gameOf(int count) {
        QuestionGame game(kit(), app().gameState(), earlier().game);
        Json list = Json::array();
        for (int id = 1; id <= count; ++id) {
            list.push(Json::object({{"id", id}, {"answer", id == 2 ? "Twinkle Twinkle Little" : "Tam Zel"}}));
        }
        game.levelsDb.read(list);
        return game;
    }

    Profile& profile() { return kit().profile; }
};

TEST_F(Questions, AreTakenInTurnUntilAllAreDoneAndAResetStartsOver) {
    QuestionGame game = gameOf(2);
    game.loadGame();
    // Loading twice must stay on the same question. Its answer is stored without the space and in
    // capitals.
    game.loadGame();
    EXPECT_EQ(readJson("quiz_profile")["currentAnswer"], Json("TAMZEL"));
    EXPECT_EQ(profile().removesUsed, 0);

    game.levelsDb.currentQuestion()->done = true;
    game.fetchNextLevel();
    game.loadLevel();
    // The second answer has 20 letters, and loading it counts two removes; the six of TAMZEL
    // counted none.
    EXPECT_EQ(profile().removesUsed, 2);
    EXPECT_THAT(systemTexts(), IsEmpty());

    game.levelsDb.currentQuestion()->done = true;
    game.loadLevel();
    EXPECT_THAT(systemTexts(), Contains(text("end_game_title_2")));

    game.resetLevel();
    EXPECT_FALSE(game.isGameFinished());
    EXPECT_EQ(profile().currentLevelId, 1);
}

TEST_F(Questions, AMissingOneIsReplacedFromBeyondTheFirstTwenty) {
    // Level 50 lies beyond both lists. With 20 questions there is no replacement and the current
    // question is null; with 21, the last is the one candidate, so the result is certain.
    profile().currentLevel = 50;
    QuestionGame tooShort = gameOf(20);
    tooShort.fetchNextLevel();
    EXPECT_EQ(tooShort.levelsDb.currentQuestion(), nullptr);

    gameOf(21).fetchNextLevel();
    EXPECT_EQ(profile().currentLevelId, 21);
}

TEST_F(Questions, ACountryBringsItsLanguageAndTheTutorialBack) {
    QuestionGame game = gameOf(0);
    const std::string english = text("yes");
    profile().endTutorial();

    // Takes a country's name, not a language code. It also undoes the endTutorial() above, both in
    // the running game and in the saved file.
    game.changeLang("Deutschland");
    EXPECT_EQ(profile().lang, "de");
    EXPECT_NE(text("yes"), english);
    EXPECT_EQ(readJson("quiz_profile")["tutorial"], Json(true));

    // An unknown country gives English words.
    game.changeLang("Atlantis");
    EXPECT_EQ(text("yes"), english);
}

}  // namespace
}  // namespace game::legacy
