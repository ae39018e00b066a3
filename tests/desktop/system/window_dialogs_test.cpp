#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fstream>

#include "desktop/stand_ins/services/local_services.hpp"
#include "desktop/system/mailto.hpp"
#include "desktop/system/opener.hpp"
#include "engine/device/system_events.hpp"
#include "engine/device/web.hpp"
#include "support/device_test.hpp"

namespace {

using engine::Lifecycle;
using testing::ElementsAre;
using namespace std::chrono_literals;

class SystemDialogs : public support::DeviceTest {
protected:
    void SetUp() override {
        platform().events.lifecycle.connect(owner(), [this](Lifecycle event) { events_.push_back(event); });
    }

    engine::Dialogs& dialogs() { return platform().dialogs; }

    std::vector<Lifecycle> events_;
};

TEST_F(SystemDialogs, AnAlertAnswersItsOwnerOnlyWhileThatLives) {
    std::vector<int> pressed;
    const auto record = [&](int button) { pressed.push_back(button); };
    dialogs().showAlert(owner(), {"Reset", "Sure?", {"Yes", "No"}}, record);
    {
        const engine::Owner gone(scheduler());
        dialogs().showAlert(gone, {"Late", "No buttons", {}}, record);
    }
    answerAlert("No");
    answerAlert("OK");
    EXPECT_THAT(pressed, ElementsAre(1));
    EXPECT_TRUE(events_.empty());
}

TEST_F(SystemDialogs, WithoutABrowserTheAppResumesByItselfAndTheAddressStaysUp) {
    setBrowserWorks(false);
    EXPECT_TRUE(dialogs().openUrl("https://example.com/page"));
    EXPECT_TRUE(events_.empty()) << "suspended inside the call";
    advance(10s);
    EXPECT_TRUE(shows("https://example.com/page"));
    EXPECT_THAT(events_, ElementsAre(Lifecycle::Suspend, Lifecycle::Resume));

    answerAlert("Back to the game");
    EXPECT_THAT(events_, ElementsAre(Lifecycle::Suspend, Lifecycle::Resume));
}

TEST_F(SystemDialogs, LeavingTwiceAtOnceIsOneAbsence) {
    dialogs().showRateDialog({});
    dialogs().openUrl("https://example.com/");
    nextFrame();
    answerAlert("Not now");
    advance(1s);
    EXPECT_THAT(events_, ElementsAre(Lifecycle::Suspend, Lifecycle::Resume));
    EXPECT_TRUE(systemTexts().empty());
}

TEST_F(SystemDialogs, OnlyOutsideAddressesAreOpened) {
    for (const auto* refused :
         {"", "file:///etc/passwd", "/etc/passwd", "notes.txt", "--help", " http://a.example", "http://",
          "http:///etc/passwd", "javascript:alert(1)", "https://a.example/\nb"}) {
        EXPECT_FALSE(dialogs().openUrl(refused)) << refused;
    }
    nextFrame();
    EXPECT_TRUE(openedUrls().empty());
    EXPECT_TRUE(events_.empty());

    for (const auto* accepted : {"HTTPS://a.example", "mailto:a@b.example", "market://details?id=a"}) {
        EXPECT_TRUE(dialogs().openUrl(accepted)) << accepted;
    }
}

TEST_F(SystemDialogs, TheMailFormFailsWithoutAMailProgram) {
    setBrowserWorks(false);
    EXPECT_FALSE(dialogs().composeMail({.to = "help@example.com"}));
    nextFrame();
    EXPECT_TRUE(events_.empty());
}

TEST_F(SystemDialogs, TheOpenerPassesTheAddressAsOneArgumentWithoutAShell) {
    const auto program = documentsFolder() / "opener";
    const auto pipe = documentsFolder() / "opener.out";
    writeDocument("opener", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.out\"\n");
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);

    ASSERT_TRUE(desktop::programOpener(program)("http://a.example/$(id); b"));
    std::string received;
    std::getline(std::ifstream(pipe), received);
    EXPECT_EQ(received, "http://a.example/$(id); b|");
    EXPECT_FALSE(desktop::programOpener(documentsFolder() / "missing")("http://a.example"));
}

TEST_F(SystemDialogs, ABrowserCanReachThePagesOfTheLocalServices) {
    std::vector<std::string> opened;
    const auto open = desktop::withLocalPages(
        [&](const std::string& address) {
            opened.push_back(address);
            return true;
        },
        services().port());
    open("http://services.localhost/pages/maker");
    open("http://services.localhost.example/");

    EXPECT_THAT(opened,
                ElementsAre(testing::StartsWith("http://127.0.0.1:"), "http://services.localhost.example/"));
    EXPECT_EQ(platform().web.requestBlocking({.url = opened[0]}).status, 200);
}

TEST(Mailto, CarriesAnHtmlBodyAsPlainTextAndLetsNoFieldAddAnother) {
    EXPECT_EQ(desktop::mailtoAddress({.to = "help?cc=x@example.com",
                                      .subject = "Q&A",
                                      .body = "<p><b>Hi</b></p>a<BR />b&amp;lt;<br/>1<2",
                                      .isHtml = true}),
              "mailto:help%3Fcc%3Dx@example.com?subject=Q%26A&body=Hi%0D%0Aa%0D%0Ab%26lt%3B%0D%0A1%3C2");
}

}  // namespace
