/*
 * Runs the built game and the echo app as real processes and judges them by exit status, standard
 * streams, saved files and windows. A refused start has to end with status 1. A game that does
 * start is mostly watched until it writes device_id, then sent SIGTERM and expected to return 0.
 * Where windows matter, a VirtualScreen supplies the display through the environment of the
 * process; elsewhere the game runs offscreen or without a display.
 */
#include <gmock/gmock.h>

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/json.hpp"

#include "desktop/host/documents_lock.hpp"
#include "program/virtual_screen.hpp"

namespace support {
namespace {

using testing::HasSubstr;

TEST(Program, ABadStartIsOneLineAndAFailingStatus) {
    const TemporaryFolder folder;
    const std::string documents = folder.path() / "documents";
    const std::string held = folder.path() / "held";
    // Held until the test ends, so that the start with this folder finds it taken.
    const desktop::DocumentsLock otherCopy(held);
    // Beside the program, since the temporary folder may forbid running one.
    const TemporaryFolder elsewhere(std::filesystem::path(PELLORA_PROGRAM).parent_path());
    const std::string withoutResources = elsewhere.path() / "pellora";
    // Only the program is copied, without the resources folder that lies beside the original. As a
    // plain file it also serves as a parent under which no folder for saves can be made.
    std::filesystem::copy_file(PELLORA_PROGRAM, withoutResources);

    struct Case {
        std::vector<std::string> command;
        std::string complaint;
    };
    // Process puts env in front of each command, so leading words such as HOME= are settings of
    // the environment and the program comes after them.
    const std::vector<Case> cases{
        {{PELLORA_PROGRAM, "--documents", documents}, "no display"},
        {{"DISPLAY=:64000", PELLORA_PROGRAM, "--documents", documents}, "no display"},
        {{PELLORA_PROGRAM, "--fullscreen"}, "--fullscreen"},
        {{PELLORA_PROGRAM, "--device", "toaster"}, "toaster"},
        {{PELLORA_PROGRAM, "--locale", "../x"}, "../x"},
        {{PELLORA_PROGRAM, "--documents", withoutResources + "/saves"}, "cannot write"},
        {{PELLORA_PROGRAM, "--documents", "/proc/self"}, "cannot write"},
        {{PELLORA_PROGRAM, "--documents", held}, "Pellora is already running with the saves in " + held},
        {{withoutResources, "--documents", documents}, "missing resources"},
        {{"HOME=", "XDG_DATA_HOME=", PELLORA_PROGRAM}, "HOME is not set to a full path"},
        {{"HOME=relative", "XDG_DATA_HOME=", PELLORA_PROGRAM}, "HOME is not set to a full path"},
    };
    for (const auto& [command, complaint] : cases) {
        SCOPED_TRACE(complaint);
        Process program(command);
        EXPECT_EQ(program.wait(), 1);
        EXPECT_THAT(program.errors(), HasSubstr(complaint));
        // The count of line ends is what holds the complaint to one line; the check above would
        // also pass with more text around it.
        EXPECT_EQ(std::ranges::count(program.errors(), '\n'), 1) << program.errors();
    }
}

/// Plays offscreen until the game has written its device id, then ends it as the desktop does.
void playBriefly(const std::vector<std::string>& command, const std::filesystem::path& documents) {
    // An id left by an earlier run would end the wait below before this game has got anywhere.
    std::filesystem::remove(documents / "device_id");
    Process game(command, {"SDL_VIDEODRIVER=offscreen", "MESA_SHADER_CACHE_DISABLE=true"});
    // A game that ends early stops the wait at once, and its status is then judged below.
    ASSERT_TRUE(eventually([&] { return exists(documents / "device_id") || !game.running(); }));
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << game.errors();
}

/// The command as a shell runs it with `redirections`, such as "2>&-".
std::vector<std::string> withStreams(const std::string& redirections, std::vector<std::string> command) {
    // The shell takes the first word of the command as $0 and the rest as $@. With exec the game
    // replaces the shell and keeps its process id, so a SIGTERM from the test reaches the game
    // itself.
    command.insert(command.begin(), {"sh", "-c", R"(exec "$0" "$@" )" + redirections});
    return command;
}

TEST(Program, NeitherAFullNorAClosedStandardStreamStopsIt) {
    const TemporaryFolder folder;
    const std::filesystem::path documents = folder.path() / "documents";
    const std::filesystem::path held = folder.path() / "held";
    {
        const desktop::DocumentsLock otherCopy(held);
        for (const auto& [command, redirections] :
             {std::pair<std::vector<std::string>, std::string>{{PELLORA_PROGRAM, "--bogus"}, "2>/dev/full"},
              {{PELLORA_PROGRAM, "--bogus"}, "<&- >&- 2>&-"},
              {{PELLORA_PROGRAM, "--documents", held}, "2>/dev/full"},
              {{PELLORA_PROGRAM, "--documents", held}, "2>&-"}}) {
            SCOPED_TRACE(redirections + " " + command.back());
            Process refused(withStreams(redirections, command));
            EXPECT_EQ(refused.wait(), 1);
        }
    }
    // A pipe that nobody reads any more.
    Process unread(
        {"bash", "-c", R"(exec 3> >(exit 0); wait $!; exec "$0" "$@" 2>&3)", PELLORA_PROGRAM, "--bogus"});
    // Bash waits for the reader to exit before it starts the program, so the complaint surely
    // meets a broken pipe. Death by SIGPIPE would show here as 128 + 13 = 141.
    EXPECT_EQ(unread.wait(), 1);
    for (const std::string redirections : {"2>/dev/full", ">/dev/full", "2>&-", "<&- >&- 2>&-"}) {
        SCOPED_TRACE(redirections);
        // A locale without texts has the start say so on the standard error.
        playBriefly(
            withStreams(redirections, {PELLORA_PROGRAM, "--documents", documents, "--locale", "xx_YY"}),
            documents);
        // A file opened while a standard stream is closed gets the lowest free number, which may
        // be 1 or 2. Whatever is printed to that stream would then land in the file.
        EXPECT_EQ(std::filesystem::file_size(documents / ".lock"), 0) << "a message went into the lock";
    }
}

TEST(Program, ALocaleWithoutTextsIsToldWithTheCountryThatTheSavesKeep) {
    const TemporaryFolder documents;
    // The first launch fixes the country of the prices.
    playBriefly({PELLORA_PROGRAM, "--documents", documents.path(), "--locale", "de_AT"}, documents.path());
    Process game({PELLORA_PROGRAM, "--documents", documents.path(), "--locale", "xx_YY"},
                 {"SDL_VIDEODRIVER=offscreen", "MESA_SHADER_CACHE_DISABLE=true"});
    // The errors are read while the game may still be writing them; the line end tells that the
    // message is complete.
    ASSERT_TRUE(eventually([&] { return game.errors().ends_with("\n") || !game.running(); }));
    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(), 0);
    EXPECT_EQ(game.errors(),
              "pellora: xx_YY: there are no texts in xx, so the game speaks English, in the country AT\n");
}

TEST(Program, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, answer] : {std::pair("--help", "android-tall"), {"--version", "Pellora 1."}}) {
        Process program({PELLORA_PROGRAM, option});
        EXPECT_EQ(program.wait(), 0);
        EXPECT_THAT(program.output(), HasSubstr(answer));
    }
}

// For root, permissions stand in the way of nothing: the game runs as an ordinary user.
TEST(Program, ASaveThatItMayNotReadStopsTheStartAndIsLeftAsItIs) {
    namespace fs = std::filesystem;
    using engine::Json;
    if (geteuid() != 0) GTEST_SKIP() << "only root can run the game as another user";
    // setpriv gives up root and then becomes the command, so signals and exit status are those of
    // the game. The files for its output were opened before that, and stay writable to it.
    const auto asNobody = [](std::vector<std::string> command,
                             std::string display = "SDL_VIDEODRIVER=offscreen") {
        command.insert(command.begin(), {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"});
        // The Process is built straight in the caller's variable; there is no second object whose
        // destructor could kill the child.
        return Process(command, {display, "MESA_SHADER_CACHE_DISABLE=true"});
    };
    const std::string resources = fs::path(PELLORA_PROGRAM).parent_path() / "resources";
    // Tries both needs beforehand: that the user can run the program, and that it can list every
    // folder of the resources. Otherwise the refusals below could have another cause than the
    // blocked save.
    if (Process reach = asNobody({"sh", "-c", R"("$0" --version && ls -R "$1")", PELLORA_PROGRAM, resources});
        reach.wait() != 0) {
        GTEST_SKIP() << "an ordinary user cannot run the program here: " << reach.errors();
    }
    const TemporaryFolder folder;
    // Lets the ordinary user pass through the folder to the documents in it.
    fs::permissions(folder.path(), fs::perms::others_exec, fs::perm_options::add);
    const fs::path documents = folder.path() / "documents";
    // The test itself stays root, so it can read a save even while its permissions are none.
    const auto read = [&](const std::string& name) {
        std::ifstream file(documents / name);
        return std::string(std::istreambuf_iterator<char>(file), {});
    };

    const std::string profile = Json::object({{"credits", 777}, {"tutorial", false}}).dump();
    const std::string progress =
        Json::object({{"3", Json::object({{"unlocked", true}, {"level", 3}})}}).dump();
    struct Case {
        const char* blocked;
        const char* save;
        const std::string& content;
    };
    // In the last case the folder is blocked instead of the file, yet the complaint has to name
    // the file in it.
    for (const auto& [blocked, save, content] :
         {Case{"quiz_profile", "quiz_profile", profile},
          Case{"songs/categories_save", "songs/categories_save", progress},
          Case{"songs", "songs/categories_save", progress}}) {
        SCOPED_TRACE(blocked);
        fs::remove_all(documents);
        fs::create_directories(documents / "songs");
        std::ofstream(documents / "quiz_profile") << profile;
        std::ofstream(documents / "songs/categories_save") << progress;
        for (const auto& entry : fs::recursive_directory_iterator(documents)) {
            ASSERT_EQ(chown(entry.path().c_str(), 65534, 65534), 0);
        }
        // The iterator gives what lies in the documents folder but not the folder itself, which
        // has to change hands too for the game to write there.
        ASSERT_EQ(chown(documents.c_str(), 65534, 65534), 0);
        fs::permissions(documents / blocked, fs::perms::none);

        // In a language without texts, which is told only once the game has started.
        Process refused = asNobody({PELLORA_PROGRAM, "--documents", documents, "--locale", "xx_YY"});
        EXPECT_EQ(refused.wait(), 1);
        EXPECT_THAT(refused.errors(), HasSubstr("cannot read the saved game " + (documents / save).string() +
                                                ": Permission denied"));
        // One line also means that the missing language was not mentioned, as the start never got
        // that far.
        EXPECT_EQ(std::ranges::count(refused.errors(), '\n'), 1) << refused.errors();
        EXPECT_EQ(read(save), content);
        // Compares the texts, not the pointers. It holds for the two cases that block a file and
        // not for the blocked songs folder.
        if (save == std::string_view(blocked)) {
            // Found once the game's window is open, which closes for the window that says why.
            const VirtualScreen screen;
            Process told = asNobody({PELLORA_PROGRAM, "--documents", documents}, screen.variable());
            // The program stays until its message is closed; without the key, wait() would give up
            // and return -1.
            screen.xdotool({"windowfocus", "--sync", screen.findMessageBox(), "key", "Return"});
            EXPECT_EQ(told.wait(), 1);
            EXPECT_FALSE(screen.showsAnyWindow());
            EXPECT_EQ(read(save), content);
        }

        // Once it may read the save again, the game goes on from it.
        fs::permissions(documents / blocked, fs::is_directory(documents / blocked)
                                                 ? fs::perms::owner_all
                                                 : fs::perms::owner_read | fs::perms::owner_write);
        // Whatever the refused starts left, the file that is awaited next can come only from this
        // run.
        fs::remove(documents / "device_id");
        Process game = asNobody({PELLORA_PROGRAM, "--documents", documents});
        ASSERT_TRUE(eventually([&] { return exists(documents / "device_id") || !game.running(); }));
        game.signal(SIGTERM);
        EXPECT_EQ(game.wait(), 0) << game.errors();
        // The unusual amount shows that the game went on from this save and did not begin a new
        // one.
        EXPECT_EQ(Json::parse(read("quiz_profile")).value_or(Json())["credits"].integer(), 777);
        EXPECT_EQ(Json::parse(read("songs/categories_save")).value_or(Json())["3"]["level"].integer(), 3);
    }
}

// Each test gets a new screen and an empty folder. A Process declared in the body of a test is
// destroyed before both, and killed if it still runs, so it never outlives its display.
class InAWindow : public testing::Test {
protected:
    VirtualScreen screen;
    TemporaryFolder documents;
};

TEST_F(InAWindow, TheGameIsClickedAndEndsCleanlyInEachWay) {
    // Zero is the number of no signal, so it can stand in one list with SIGTERM and SIGINT.
    constexpr int closeButton = 0;
    for (const int ending : {SIGTERM, SIGINT, closeButton}) {
        SCOPED_TRACE(ending);
        Process game({PELLORA_PROGRAM, "--documents", documents.path()}, {screen.variable()});
        ASSERT_TRUE(eventually([&] { return exists(documents.path() / "device_id") || !game.running(); }));
        ASSERT_TRUE(game.running()) << game.errors();
        const std::string window = screen.findWindow();
        // A window may be there before anything is drawn in it, so the click waits for the
        // painting.
        EXPECT_TRUE(eventually([&] { return screen.isPainted(window); }));
        screen.click(window, 90, 250);

        if (ending == closeButton) {
            screen.close(window);
        } else {
            game.signal(ending);
        }
        EXPECT_EQ(game.wait(), 0) << game.errors();
        // Ready for the next run to show that it has got this far.
        std::filesystem::remove(documents.path() / "device_id");
    }
}

TEST_F(InAWindow, ARefusedStartIsToldInAWindowThatReturnOrEscapeCloses) {
    const std::string saved = R"({"credits": 777, "tutorial": false})";
    std::ofstream(documents.path() / "quiz_profile") << saved;
    {
        const desktop::DocumentsLock otherCopy(documents.path());
        for (const char* key : {"Return", "Escape"}) {
            SCOPED_TRACE(key);
            Process refused({PELLORA_PROGRAM, "--documents", documents.path()},
                            {screen.variable(), "LC_ALL=ru_RU.UTF-8"});
            const std::string box = screen.findMessageBox();
            EXPECT_TRUE(refused.running()) << "it waits for the player";
            // The complaint on the standard error is in English though the locale is Russian.
            EXPECT_THAT(refused.errors(), HasSubstr("already running"));
            screen.xdotool({"windowfocus", "--sync", box, "key", key});
            EXPECT_EQ(refused.wait(), 1);
            EXPECT_FALSE(screen.showsAnyWindow());
        }
        // Where no window can be shown, the standard error alone tells, and nothing waits.
        Process offscreen({PELLORA_PROGRAM, "--documents", documents.path()},
                          {screen.variable(), "SDL_VIDEODRIVER=offscreen"});
        // A status of 1 instead of -1 shows that it ended by itself, with no key pressed.
        EXPECT_EQ(offscreen.wait(), 1);
        EXPECT_THAT(offscreen.errors(), HasSubstr("already running"));
    }
    std::ifstream file(documents.path() / "quiz_profile");
    // The comparison is of the whole text, so even a save rewritten with the same values would
    // fail if its spacing changed.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), saved);

    // A mistake on the command line came from a terminal, and is told there alone.
    for (const char* mistake : {"--bogus", "--device=toaster"}) {
        Process mistaken({PELLORA_PROGRAM, mistake}, {screen.variable()});
        EXPECT_EQ(mistaken.wait(), 1);
        EXPECT_FALSE(screen.showsAnyWindow());
    }
}

TEST_F(InAWindow, TheAppHearsOfEverythingThePlayerDoes) {
    Process app({PELLORA_ECHO_APP, "--documents", documents.path(), "--device", "ipad", "--simulator"},
                {screen.variable(), "LC_ALL=fr_CA.UTF-8"});
    std::string heard;
    // Adds the new lines to all that came before and waits for the whole. An extra or misplaced
    // line in between therefore fails, and a repeated line, such as the second tap, cannot be
    // mistaken for the first.
    const auto hears = [&](const std::string& lines) { return app.waitForOutput(heard += lines); };
    ASSERT_TRUE(hears("iPad fr_CA true\nstart\n")) << app.output() << app.errors();
    const std::string window = screen.findWindow();
    // The app's content of 100 by 200, three times as large.
    EXPECT_THAT(screen.xdotool({"getwindowgeometry", window}), HasSubstr("300x600"));

    // At three window pixels to a unit, 30 / 3 = 10 and 450 / 3 = 150.
    screen.click(window, 30, 450);
    ASSERT_TRUE(hears("tap 10 150\n")) << app.output();

    // Now the content is 200 pixels wide, between bars of 100.
    screen.xdotool({"windowsize", "--sync", window, "400", "400"});
    // At two pixels to a unit, (120 - 100) / 2 = 10 and 300 / 2 = 150: the same point as before,
    // reached through another scale and past the left bar.
    screen.click(window, 120, 300);
    ASSERT_TRUE(hears("tap 10 150\n")) << app.output();

    // Escape arrives as the key named back. The s gives two lines, the shake before the key, since
    // the app prints a key only at its release.
    screen.xdotool({"windowfocus", "--sync", window, "key", "Escape", "s"});
    ASSERT_TRUE(hears("key back\nshake\nkey s\n")) << app.output();

    screen.xdotool({"windowunmap", window});
    ASSERT_TRUE(hears("suspend\n")) << app.output();
    screen.xdotool({"windowmap", "--sync", window});
    ASSERT_TRUE(hears("resume\n")) << app.output();
    EXPECT_TRUE(eventually([&] { return screen.isPainted(window); }));

    // Hidden again, so that the end comes while the app is suspended; it has to hear of the exit
    // without a resume before it.
    screen.xdotool({"windowunmap", window});
    ASSERT_TRUE(hears("suspend\n")) << app.output();
    app.signal(SIGTERM);
    EXPECT_EQ(app.wait(), 0) << app.errors();
    // The waits above only look for their text somewhere in the output. Equality also rules out
    // anything printed before, or after the exit.
    EXPECT_EQ(app.output(), heard + "exit\n");
}

TEST_F(InAWindow, ALocaleWithoutTextsIsToldAndStillGivenToTheApp) {
    Process app({PELLORA_ECHO_APP, "--documents", documents.path(), "--locale", "xx_YY"},
                {screen.variable()});
    // The model in front of the locale is left out of the text, as no device is chosen here; false
    // stands for the missing --simulator.
    ASSERT_TRUE(app.waitForOutput("xx_YY false\nstart\n")) << app.output() << app.errors();
    app.signal(SIGTERM);
    EXPECT_EQ(app.wait(), 0);
    // The folder is new and keeps no country yet, so the one told is the YY of the locale itself.
    EXPECT_EQ(app.errors(),
              "pellora: xx_YY: there are no texts in xx, so the game speaks English, in the country YY\n");
}

}  // namespace
}  // namespace support
