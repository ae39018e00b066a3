/*
 * Starts the game on damaged or unreadable saves and checks what is kept, what the player is told
 * and whether the game starts at all. A save that reads but does not parse is moved to a numbered
 * copy and begun afresh. One that cannot be read stops the launch with UnreadableSave and stays
 * untouched. The same damages are tried on the profile and on the playlists' progress.
 */
#include "game/foundation/saves.hpp"

#include <gmock/gmock.h>

#include <filesystem>

#include "desktop/host/refusal_window.hpp"
#include "game/app/app.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

struct DamagedSaves : support::GameTest {};

TEST_F(DamagedSaves, AreKeptAsideEachUnderANameOfItsOwnAndThePlayerIsToldOnce) {
    const std::string whole = R"({"credits": 777, "tutorial": false, "premium": true})";
    // The brackets balance, so only the depth of a hundred arrays is wrong with it.
    const std::string nested = std::string(100, '[') + std::string(100, ']');
    // In order: a text cut in half, bytes that are not valid UTF-8, nesting that is too deep, and
    // a number too large for a double. The bytes stand in an ordinary literal because raw ones
    // take no escapes.
    const std::string damages[]{
        whole.substr(0, whole.size() / 2),
        R"({"credits": 777, "lang": "en)"
        "\xff\xfe"
        R"("})",
        R"({"credits": 777, "songs": )" + nested + "}",
        R"({"credits": 777, "lastCategoryRefresh": 1e400})",
    };
    for (const std::string save : {"quiz_profile", "songs/categories_save"}) {
        // The copies from earlier rounds stay on disk, so the expected number rises with each
        // damage, from 1 to 4, and starts again for the other save.
        for (int copy = 1; const std::string& damaged : damages) {
            const std::string aside = save + ".damaged-" + std::to_string(copy++);
            SCOPED_TRACE(aside);
            writeDocument(save, damaged);
            launch();
            EXPECT_THAT(systemTexts(), Contains(HasSubstr(aside)));
            answerAlert("OK");
            // Killing the run right after the alert shows that the telling is remembered without
            // an orderly end.
            kill();
            launch();
            EXPECT_THAT(systemTexts(), IsEmpty()) << "told once, even when the first run saved nothing";
            EXPECT_TRUE(readJson(save).isObject()) << "started afresh";
            EXPECT_EQ(readDocument(aside), damaged);
            quit();
        }
    }
    EXPECT_EQ(readDocument("quiz_profile.damaged-1"), damages[0])
        << "no later copy takes an earlier one's name";
}

TEST_F(DamagedSaves, ASaveThatIsThereButDoesNotReadStopsTheStartAndIsLeftAsItIs) {
    for (const std::string save : {"quiz_profile", "songs/categories_save"}) {
        SCOPED_TRACE(save);
        const std::filesystem::path path = documentsFolder() / save;
        // A directory in the save's place exists but cannot be read as a file, which is how the
        // test provokes a read error.
        std::filesystem::create_directories(path);
        try {
            launch();
            ADD_FAILURE() << "it started";
        } catch (const UnreadableSave& refusal) {
            EXPECT_THAT(refusal.what(), HasSubstr(path.string() + ": Is a directory"));
            // A player who started the game from a menu reads it in a window, in the player's language.
            EXPECT_THAT(desktop::refusalIn(refusal, "de"), HasSubstr(path.string() + " kann nicht gelesen"));
        }
        switchOff();
        EXPECT_TRUE(std::filesystem::is_directory(path));
        // remove refuses a directory with something in it, so this also shows that the failed
        // start put nothing there.
        std::filesystem::remove(path);
    }
}

TEST_F(DamagedSaves, AStartRefusedOverTheProgressStillLeavesTheDamagedProfileToBeTold) {
    const std::string damaged = R"({"credits": 777, "tutorial": fal)";
    writeDocument("quiz_profile", damaged);
    const std::filesystem::path progress = documentsFolder() / "songs/categories_save";
    std::filesystem::create_directories(progress);
    EXPECT_THROW(launch(), UnreadableSave);
    switchOff();
    // The damaged profile may be moved aside only when the game can report it. Had the refused
    // start moved it, the next launch would find no damage to tell of.
    EXPECT_EQ(readDocument("quiz_profile"), damaged) << "nobody was told of it yet";

    std::filesystem::remove(progress);
    launch();
    EXPECT_THAT(systemTexts(), Contains(HasSubstr("quiz_profile.damaged-")));
}

TEST_F(DamagedSaves, ACoinCountWrittenAsATextIsStillTheCoins) {
    // Digits in quotes are taken as a number. The profile tests give the other side, where "many"
    // counts as no coins.
    writeDocument("quiz_profile", R"({"credits": "777", "tutorial": false})");
    EXPECT_EQ(app().kit().profile.credits(), 777);
}

}  // namespace
}  // namespace game
