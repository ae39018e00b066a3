/*
 * Plays levels from a playlist made by the test and checks winning, saving the board, resetting
 * and the reminders scheduled on leaving. play supplies the songs, runs a pass, opens the playlist
 * and only then starts the game, so check has a current answer to compare with. What must outlast
 * a level or a run is read back from the progress file or after a relaunch. The reminder helpers
 * are also called directly with boards and times.
 */
#include "desktop/host/machine.hpp"
#include "desktop/system/stored_notifications.hpp"
#include "game/catalogue/catalogue_fixture.hpp"
#include "game/catalogue/reminders.hpp"

namespace game {
namespace {

class GameInProgress : public Catalogue {
protected:
    static std::vector<RackSlot> rackOf(const std::string& letters) {
        std::vector<RackSlot> slots;
        // qsub counts characters from 1 and includes both ends, so a letter of several bytes still
        // fills one slot.
        for (int i = 1; i <= qlen(letters); ++i) slots.push_back({.used = qsub(letters, i, i)});
        return slots;
    }

    void play(Json::Array songs) {
        ownPlaylist(std::move(songs));
        runPass();
        open("mine");
        game().startPlaying();
    }

    LetterCheck check(const std::string& letters) {
        return game().checkWin(rackOf(letters), [this] { ++wrongAnswers; });
    }

    int wrongAnswers = 0;
};

TEST_F(GameInProgress, AWrongAnswerNamesTheLetterThatWasExpected) {
    play({songRecord("s1", "é Жb c", 1)});
    // Spaces go and b and c are raised, while é keeps its case; the racks below have to match this
    // spelling exactly.
    EXPECT_EQ(game().currentAnswer, "éЖBC");

    const LetterCheck result = check("éXBX");
    EXPECT_FALSE(result);
    // "éXBX" is wrong in its second and fourth letters, and the first mismatch is the one named.
    EXPECT_EQ(result.expected, "Ж");
    EXPECT_FALSE(check("")) << "an empty rack is not a right answer";
    // The callback is given a second to arrive. Two checks failed, but it ran once.
    advance(1s);
    EXPECT_EQ(wrongAnswers, 1);
    EXPECT_FALSE(game().won);
    EXPECT_TRUE(check("éЖBC"));
}

TEST_F(GameInProgress, ALevelIsWonPaidAndReportedOnce) {
    play(numberedSongs(3));
    game().winCallback.connect(owner(), [this] { nextLevel(); });
    skipAhead(42s);
    EXPECT_TRUE(check("TAMZEL"));
    // The win takes effect between 150 and 250 milliseconds after the right answer. A second check
    // inside that wait must not start another win.
    advance(150ms);
    EXPECT_FALSE(game().won);
    check("TAMZEL");
    advance(100ms);
    EXPECT_TRUE(game().won);
    check("TAMZEL");  // The next song has the same answer.
    // By now the callback has moved on to the next song, so neither the repeated answer nor a
    // direct win may pay or report again.
    game().win();
    advance(1s);

    EXPECT_EQ(profile().credits(), 3);
    EXPECT_EQ(game().previousInfo.level, 2);
    EXPECT_EQ(game().previousInfo.coverPath, "songs/mine/musics/cover_s1.jpg");
    // The last part of the address is the 42 seconds skipped before the answer.
    EXPECT_THAT(services().targets("/reporting/"), ElementsAre("/reporting/api/report_time/gb/mine/s1/42"));
    for (const char* id :
         {"level:categorymine:win:level:1", "level:categorymine:win:track:s1", "tutorial:end"}) {
        EXPECT_EQ(std::ranges::count(analyticsIds(), id), 1) << id;
    }

    kill();
    runPass();
    EXPECT_EQ(open("mine"), "s2");
    EXPECT_FALSE(profile().tutorial());
}

TEST_F(GameInProgress, TheBoardIsSavedWhileItIsBuiltAndGoesWithItsLevel) {
    play(numberedSongs(3));
    std::optional<TouchboardState> board = boardOf("TAMZEL");
    game().setTouchboardRef(owner(), [&] { return board; });
    game().addLongerPreview();
    suspend();
    resume();
    // From here the provider has no board to give. Saving must then keep the board stored earlier,
    // not overwrite it with nothing.
    board.reset();
    game().save();
    EXPECT_EQ(readJson(progressFile)["mine"]["touchboardState"].items().size(), 12U);
    EXPECT_TRUE(game().hasLongerPreview());

    nextLevel();
    EXPECT_THAT(readJson(progressFile)["mine"]["touchboardState"].items(), IsEmpty());
    EXPECT_FALSE(game().hasLongerPreview());
}

TEST_F(GameInProgress, AResetStartsEveryPlaylistAgainAndKeepsThemUnlocked) {
    play(numberedSongs(2));
    nextLevel();
    ASSERT_EQ(nextLevel(), "none");
    open("1");
    nextLevel();

    game().reset();
    const Json saved = readJson(progressFile);
    EXPECT_EQ(saved["1"]["level"], Json(1));
    EXPECT_EQ(saved["mine"]["finished"], Json(false));
    EXPECT_EQ(saved["mine"]["unlocked"], Json(true));
    EXPECT_EQ(open("1"), "101");
    EXPECT_EQ(open("mine"), "s1");
}

TEST_F(GameInProgress, LeavingSchedulesThreeRemindersForThePlaylistOpenedLast) {
    play({songRecord("s1", "Zarnow", 1)});
    playlist("mine").state.touchboardState = boardOf("ZARNOW");
    suspend();
    // No playlist has been recorded as last played, so leaving schedules nothing.
    EXPECT_THAT(machine().notifications().pending(), IsEmpty());
    resume();

    profile().lastCategoryPlayed = "mine";
    suspend();
    std::vector<std::string> reminders;
    for (const auto& [due, reminder] : machine().notifications().pending()) {
        const LocalTime time = localTime(due);
        reminders.push_back(fmt::format("{} {}:{:02} {}", time.day, time.hour, time.minute, reminder.alert));
        // The entry was pushed just above, so the size runs 1, 2, 3 and matches the ids in order
        // of due time.
        EXPECT_EQ(reminder.custom["id"], Json(reminders.size()));
        EXPECT_EQ(reminder.badge, 1);
    }
    const std::string alert = app().kit().words.getText("alert");
    // Each reminder shows one more letter than the one before: Z, then Z A, then Z A R.
    EXPECT_THAT(reminders,
                ElementsAre("18 20:01 " + alert + "Z _ _ _ _ _", "22 20:01 " + alert + "Z A _ _ _ _",
                            "29 20:01 " + alert + "Z A R _ _ _"));
}

TEST_F(GameInProgress, AReminderShowsRevealedLettersInTheirOwnPlaces) {
    TouchboardState board = boardOf("TAMZEL");
    reveal(board, 1);
    reveal(board, 5);
    board[2] = {.inRack = true, .rackIndex = 3, .value = "M"};
    // The space in the title takes a blank too, giving seven places. T and E are revealed, the
    // count of 1 adds A, and the M that merely sits in the rack stays hidden.
    EXPECT_EQ(reminderHint("Tam Zel", board, 1), "T A _ _ _ E _");
    // Without a board no letter is shown, whatever the count.
    EXPECT_EQ(reminderHint("Tam Zel", {}, 3), "_ _ _ _ _ _ _");
    EXPECT_EQ(reminderHint("Жa", boardOf("ЖA"), 3), "Ж A");
}

TEST(Reminders, FromSevenInTheEveningTheyComeADayLater) {
    constexpr std::chrono::days three{3};
    // From 18:59:59, three days and 1:01:01 lead to 20:01. One second later the same hour is
    // reached a day further on: 19:00 plus 97 hours and a minute.
    EXPECT_EQ(reminderDelay(three, {.hour = 18, .minute = 59, .second = 59}), 73h + 1min + 1s);
    EXPECT_EQ(reminderDelay(three, {.hour = 19}), 97h + 1min);
}

}  // namespace
}  // namespace game
