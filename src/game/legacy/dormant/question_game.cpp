/*
 * Moves the profile along the question table: the profile holds the player's place and answer,
 * `levelsDb` the questions and their done marks. `resetLevel` and `changeLang` both end in
 * `loadGame`, which fetches a level if the profile stands at 0 and then sets it up.
 * `fetchNextLevel` chooses the question, copies its answer into the profile and saves, but leaves
 * it to the caller to call `loadLevel`.
 */
#include "game/legacy/dormant/question_game.hpp"

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/random.hpp"
#include "game/catalogue/game_state.hpp"
#include "game/foundation/foundation.hpp"
#include "game/foundation/table_helpers.hpp"
#include "game/legacy/game_link.hpp"

namespace game::legacy {
namespace {

/// These never stand in for a missing question.
constexpr std::size_t openingQuestions = 20;
/// An answer of this length leaves no filler for the remove joker.
constexpr int lengthWithoutFillers = 20;
constexpr int removesPerLevel = 2;

/// In the order of `Dictionary::getPossibleLanguages`.
constexpr std::array languageCodes{"br", "de", "da", "es", "fi", "fr", "en",
                                   "it", "nl", "no", "po", "ru", "mo", "en"};

// The position of the name in one list picks the code in the other, so the two must keep the same
// order and length. An unknown name gives "en".
std::string languageOf(std::string_view country) {
    const auto countries = Dictionary::getPossibleLanguages();
    const auto found = std::find(countries.begin(), countries.end(), country);
    if (found == countries.end()) return "en";
    return languageCodes.at(static_cast<std::size_t>(found - countries.begin()));
}

}  // namespace

void QuestionGame::resetLevel() {
    // `fetchNextLevel` prefers a preloaded id to the level number, so one left from the earlier
    // run has to go.
    kit_.profile.preloadedLevelId.reset();
    kit_.profile.resetLevel();
    levelsDb.reset();
    loadGame();
}

void QuestionGame::loadGame() {
    if (kit_.profile.currentLevel == 0) fetchNextLevel();
    loadLevel();
}

void QuestionGame::loadLevel() {
    if (isGameFinished()) {
        const Dictionary& words = kit_.words;
        return kit_.dialogs.showAlert(
            {words.getText("end_game_title_2"), words.getText("end_game_body_2"), {words.getText("ok")}});
    }
    // Marks both removes as used, since a long answer leaves the joker nothing to take away.
    if (qlen(kit_.profile.currentAnswer) >= lengthWithoutFillers) kit_.profile.removesUsed = removesPerLevel;
    if (game_.screen != nullptr) game_.screen->startOver();
}

bool QuestionGame::isGameFinished() const {
    // An empty table counts as finished too, because it holds no open question.
    return findkey(levelsDb.questions, &Question::done, false) == nullptr;
}

void QuestionGame::fetchNextLevel() {
    Profile& profile = kit_.profile;
    profile.currentLevel = saturatingAdd(profile.currentLevel, 1);
    // Takes the preloaded id and clears it in one step, so it serves once. Without one, the level
    // number is the id: level 7 asks for question 7.
    profile.currentLevelId = std::exchange(profile.preloadedLevelId, {}).value_or(profile.currentLevel);
    // A missing id is replaced by a random question after the first 20; with 25 questions, one of
    // the last 5. The size test keeps that range from being empty.
    if (levelsDb.currentQuestion() == nullptr && levelsDb.questions.size() > openingQuestions) {
        profile.currentLevelId = kit_.random.pick(std::span(levelsDb.questions).subspan(openingQuestions)).id;
    }
    // Without a question the profile's answer stays, though the level has moved on and is saved.
    if (const Question* question = levelsDb.currentQuestion()) {
        profile.setNewQuestion(question->answer, question->answer);
    }
    gameState_.save();
}

void QuestionGame::changeLang(std::string_view country) {
    Profile& profile = kit_.profile;
    profile.lang = languageOf(country);
    profile.isLangChanged = true;
    kit_.words.update();

    profile.restartTutorial();
    // The new table must be in place before `resetLevel`, which clears its marks and may fetch a
    // question from it.
    levelsDb.load(profile.lang);
    resetLevel();
}

}  // namespace game::legacy
