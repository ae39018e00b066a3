#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <filesystem>

#include "desktop/host/documents_lock.hpp"
#include "program/virtual_screen.hpp"

namespace support {
namespace {

using testing::HasSubstr;

TEST(Program, ABadStartIsOneLineAndAFailingStatus) {
    const TemporaryFolder folder;
    const std::string documents = folder.path() / "documents";
    const std::string held = folder.path() / "held";
    const desktop::DocumentsLock otherCopy(held);
    // Beside the program, since the temporary folder may forbid running one.
    const TemporaryFolder elsewhere(std::filesystem::path(PELLORA_PROGRAM).parent_path());
    const std::string withoutResources = elsewhere.path() / "pellora";
    std::filesystem::copy_file(PELLORA_PROGRAM, withoutResources);

    struct Case {
        std::vector<std::string> command;
        std::string complaint;
    };
    const std::vector<Case> cases{
        {{PELLORA_PROGRAM, "--documents", documents}, "no display"},
        {{"DISPLAY=:64000", PELLORA_PROGRAM, "--documents", documents}, "no display"},
        {{PELLORA_PROGRAM, "--fullscreen"}, "--fullscreen"},
        {{PELLORA_PROGRAM, "--device", "toaster"}, "toaster"},
        {{PELLORA_PROGRAM, "--locale", "../x"}, "../x"},
        {{PELLORA_PROGRAM, "--documents", withoutResources + "/saves"}, "cannot write"},
        {{PELLORA_PROGRAM, "--documents", "/proc/self"}, "cannot write"},
        {{PELLORA_PROGRAM, "--documents", held}, "another running copy"},
        {{withoutResources, "--documents", documents}, "missing resources"},
    };
    for (const auto& [command, complaint] : cases) {
        SCOPED_TRACE(complaint);
        Process program(command);
        EXPECT_EQ(program.wait(), 1);
        EXPECT_THAT(program.errors(), HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(program.errors(), '\n'), 1) << program.errors();
    }
}

TEST(Program, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, answer] : {std::pair("--help", "android-tall"), {"--version", "Pellora 1."}}) {
        Process program({PELLORA_PROGRAM, option});
        EXPECT_EQ(program.wait(), 0);
        EXPECT_THAT(program.output(), HasSubstr(answer));
    }
}

class InAWindow : public testing::Test {
protected:
    VirtualScreen screen;
    TemporaryFolder documents;
};

TEST_F(InAWindow, TheGameIsClickedAndEndsCleanlyInEachWay) {
    constexpr int closeButton = 0;
    for (const int ending : {SIGTERM, SIGINT, closeButton}) {
        SCOPED_TRACE(ending);
        Process game({PELLORA_PROGRAM, "--documents", documents.path()}, {screen.variable()});
        ASSERT_TRUE(eventually([&] { return exists(documents.path() / "device_id") || !game.running(); }));
        ASSERT_TRUE(game.running()) << game.errors();
        const std::string window = screen.findWindow();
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

TEST_F(InAWindow, TheAppHearsOfEverythingThePlayerDoes) {
    Process app({PELLORA_ECHO_APP, "--documents", documents.path(), "--device", "ipad", "--simulator"},
                {screen.variable(), "LC_ALL=fr_CA.UTF-8"});
    std::string heard;
    const auto hears = [&](const std::string& lines) { return app.waitForOutput(heard += lines); };
    ASSERT_TRUE(hears("iPad fr_CA true\nstart\n")) << app.output() << app.errors();
    const std::string window = screen.findWindow();
    EXPECT_THAT(screen.xdotool({"getwindowgeometry", window}), HasSubstr("300x600"));

    screen.click(window, 30, 450);
    ASSERT_TRUE(hears("tap 10 150\n")) << app.output();

    // Now the content is 200 pixels wide, between bars of 100.
    screen.xdotool({"windowsize", "--sync", window, "400", "400"});
    screen.click(window, 120, 300);
    ASSERT_TRUE(hears("tap 10 150\n")) << app.output();

    screen.xdotool({"windowfocus", "--sync", window, "key", "Escape", "s"});
    ASSERT_TRUE(hears("key back\nshake\nkey s\n")) << app.output();

    screen.xdotool({"windowunmap", window});
    ASSERT_TRUE(hears("suspend\n")) << app.output();
    screen.xdotool({"windowmap", "--sync", window});
    ASSERT_TRUE(hears("resume\n")) << app.output();
    EXPECT_TRUE(eventually([&] { return screen.isPainted(window); }));

    screen.xdotool({"windowunmap", window});
    ASSERT_TRUE(hears("suspend\n")) << app.output();
    app.signal(SIGTERM);
    EXPECT_EQ(app.wait(), 0) << app.errors();
    EXPECT_EQ(app.output(), heard + "exit\n");
}

TEST_F(InAWindow, ALocaleWithoutTextsIsToldAndStillGivenToTheApp) {
    Process app({PELLORA_ECHO_APP, "--documents", documents.path(), "--locale", "xx_YY"},
                {screen.variable()});
    ASSERT_TRUE(app.waitForOutput("xx_YY false\nstart\n")) << app.output() << app.errors();
    app.signal(SIGTERM);
    EXPECT_EQ(app.wait(), 0);
    EXPECT_EQ(app.errors(),
              "pellora: xx_YY: there are no texts in xx, so the game speaks English, in the country YY\n");
}

}  // namespace
}  // namespace support
