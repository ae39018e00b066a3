/*
 * Exercises two toolkit helpers: a loader that hands its result to a callback, and a word list
 * that follows the locale. The fixture empties its list of answers before each load, so index 0
 * belongs to the latest request. Answers found in files, and the refusal of an empty URL, arrive
 * inside the call itself. Downloads need the test to advance the clock.
 */
#include <gmock/gmock.h>

#include "desktop/stand_ins/services/local_services.hpp"
#include "game/app/app.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

struct Fetching : support::GameTest {
    void load(const std::string& name, const std::string& url) {
        answers.clear();
        // The last argument is the time limit: with 1s here, a reply delayed by 2s ends as a
        // Timeout.
        app().kit().utils.loadFile(
            owner(), name, url, [this](const Fetched& answer) { answers.push_back(answer); }, 1s);
    }

    const std::string url = "http://services.localhost/pages/file";
    std::vector<Fetched> answers;
};

TEST_F(Fetching, DocumentsComeBeforeResourcesAndBothAnswerAtOnce) {
    load("audio/coin.wav", url);
    EXPECT_EQ(answers.at(0).file, FileRef("audio/coin.wav"));

    // The document takes the name of the resource loaded above, so the same request must now
    // resolve to the document.
    writeDocument("audio/coin.wav", "mine");
    load("audio/coin.wav", url);
    EXPECT_EQ(answers.at(0).file, inDocuments("audio/coin.wav"));

    load("nowhere", "");
    EXPECT_EQ(answers.at(0).error, FetchError::NoUrl);
}

TEST_F(Fetching, ADownloadAnswersOnceAndOnlyASuccessLeavesAFile) {
    const std::pair<desktop::ScriptedReply, std::optional<FetchError>> cases[] = {
        {{.status = 404, .body = "gone"}, FetchError::NetworkError},
        {{.body = "late", .delay = 2s}, FetchError::Timeout},
        {{.body = "here"}, std::nullopt},
    };
    for (const auto& [reply, error] : cases) {
        services().script("/pages/file", reply);
        load("fetched", url);
        // Three seconds outlast both the 1s limit and the 2s delay, so a late reply that answered
        // a second time would break the size check.
        advance(3s);
        ASSERT_EQ(answers.size(), 1U);
        EXPECT_EQ(answers[0].error, error);
        EXPECT_EQ(hasDocument("fetched"), !error);
    }
}

using Words = support::GameTest;

TEST_F(Words, FollowTheLocaleAndFallBackToEnglish) {
    // The country part does not matter: de_AT gets the German word. Finnish falls back to English.
    for (const auto& [locale, yes] :
         {std::pair{"fr_FR", "Oui"}, {"de_AT", "Ja"}, {"ru_RU", "Да"}, {"fi_FI", "Yes"}}) {
        setup().locale = locale;
        restart();
        EXPECT_EQ(app().kit().words.getText("yes"), yes);
    }
    EXPECT_EQ(app().kit().words.getText("no such key"), "no such key");
    // The exchange empties the list while reading it; the unknown key is its one entry.
    EXPECT_EQ(std::exchange(missingAssets(), {}).size(), 1U);
}

TEST_F(Words, FollowersAreTranslatedAgainWhenTheLanguageChanges) {
    const Toolkit& kit = app().kit();
    const Text kept = Text::create(stage(), {.text = "Yes"});
    const Text gone = Text::create(stage(), {.text = "No"});
    kit.words.addFollower(kept, "yes");
    kit.words.addFollower(gone, "no");
    // Removed while still registered, so the language change below has to cope with a follower
    // whose object is gone.
    gone.remove();

    kit.profile.lang = "fr";
    kit.words.changeLang("FR");

    EXPECT_EQ(kept.text(), "Oui");
    EXPECT_EQ(kit.firstLaunch.lang, "FR");
}

}  // namespace
}  // namespace game
