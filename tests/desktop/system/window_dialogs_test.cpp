/*
 * Alerts, addresses and mail forms leave the app through the system dialogs, and the tests check
 * what the player sees and which lifecycle events the app hears. The fixture records these events
 * and can write small shell scripts that play the part of the program opening an address. Such a
 * program is started apart from the app, and its handover tells later whether it took the address.
 * When it did not, a sheet shows the address to copy, and its line breaks are checked too.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "desktop/stand_ins/services/local_services.hpp"
#include "desktop/stand_ins/sheet_words.hpp"
#include "desktop/system/mailto.hpp"
#include "desktop/system/opener.hpp"
#include "engine/device/system_events.hpp"
#include "engine/device/web.hpp"
#include "engine/display/tree/text_node.hpp"
#include "support/device_test.hpp"

namespace {

using engine::Lifecycle;
using testing::ElementsAre;
using namespace std::chrono_literals;

class SystemDialogs : public support::DeviceTest {
protected:
    // Connects before each test body, so the events of the first device are recorded without a
    // further call.
    void SetUp() override { listen(); }

    /// To the device that is on now.
    void listen() {
        // The connection belongs to one device only, so a test that switches off has to call
        // listen again or it hears nothing more.
        platform().events.lifecycle.connect(owner(), [this](Lifecycle event) { events_.push_back(event); });
    }

    engine::Dialogs& dialogs() { return platform().dialogs; }

    /// A shell script in the documents.
    std::filesystem::path writeProgram(const std::string& name, const std::string& body) {
        writeDocument(name, "#!/bin/sh\n" + body + "\n");
        const auto program = documentsFolder() / name;
        // A written file is not executable by itself, and starting it would fail without this.
        std::filesystem::permissions(program, std::filesystem::perms::owner_all);
        return program;
    }

    /// The lines of the address on the sheet, as they are laid out.
    std::vector<std::string> addressLines() {
        std::vector<std::string> lines;
        for (const auto& text : systemTexts()) {
            // The first text with "://" or "@" is taken for the address, so the other words on the
            // sheet must contain neither.
            if (text.find("://") == std::string::npos && text.find('@') == std::string::npos) continue;
            // Casting to a reference throws when the node is not a text, which fails the test
            // instead of reading a wrong object.
            const auto& node = dynamic_cast<const engine::TextNode&>(*findText(text).node());
            for (const auto& line : node.layout().lines) lines.push_back(line.text);
            break;
        }
        return lines;
    }
    std::string shownAddress() {
        std::string address;
        // The lines are joined with nothing between them, so the result equals the address only if
        // the layout neither drops nor adds a character, such as a hyphen.
        for (const auto& line : addressLines()) address += line;
        return address;
    }

    std::vector<Lifecycle> events_;
};

/// Sets the search path of programs for its lifetime.
class ScopedPath {
public:
    // The old value is copied into a string before the body runs, because setenv may invalidate
    // the pointer from getenv. PATH has to be set, as a string cannot be made from null.
    explicit ScopedPath(const std::filesystem::path& folder) : before_(std::getenv("PATH")) {
        setenv("PATH", folder.c_str(), 1);
    }
    ~ScopedPath() { setenv("PATH", before_.c_str(), 1); }
    // A copy would put the old path back a second time, possibly over a newer value.
    ScopedPath(const ScopedPath&) = delete;
    ScopedPath& operator=(const ScopedPath&) = delete;

private:
    std::string before_;
};

TEST_F(SystemDialogs, AnAlertAnswersItsOwnerOnlyWhileThatLives) {
    std::vector<int> pressed;
    const auto record = [&](int button) { pressed.push_back(button); };
    dialogs().showAlert(owner(), {"Reset", "Sure?", {"Yes", "No"}}, record);
    {
        // The owner ends with the block while its alert is still waiting. The alert stays and can
        // be answered, but the callback is no longer called.
        const engine::Owner gone(scheduler());
        dialogs().showAlert(gone, {"Late", "No buttons", {}}, record);
    }
    answerAlert("No");
    // An alert without buttons gets an "OK" of its own, so that it can be closed.
    answerAlert("OK");
    // Only "No", index 1 of the first alert, is recorded.
    EXPECT_THAT(pressed, ElementsAre(1));
    EXPECT_TRUE(events_.empty());
}

TEST_F(SystemDialogs, WithoutABrowserTheAppResumesByItselfAndTheAddressStaysUp) {
    setBrowserWorks(false);
    EXPECT_TRUE(dialogs().openUrl("https://example.com/page"));
    EXPECT_TRUE(events_.empty()) << "suspended inside the call";
    // The time is ample for the app to be suspended and to come back without a tap. Closing the
    // sheet afterwards must not add a second Resume.
    advance(10s);
    EXPECT_TRUE(shows("https://example.com/page"));
    EXPECT_THAT(events_, ElementsAre(Lifecycle::Suspend, Lifecycle::Resume));

    answerAlert("Back to the game");
    EXPECT_THAT(events_, ElementsAre(Lifecycle::Suspend, Lifecycle::Resume));
}

TEST_F(SystemDialogs, LeavingTwiceAtOnceIsOneAbsence) {
    // Two reasons to leave fall into the same frame. The app must hear one Suspend and one Resume,
    // and not a pair for each.
    dialogs().showRateDialog({});
    dialogs().openUrl("https://example.com/");
    nextFrame();
    answerAlert("Not now");
    advance(1s);
    EXPECT_THAT(events_, ElementsAre(Lifecycle::Suspend, Lifecycle::Resume));
    EXPECT_TRUE(systemTexts().empty());
}

TEST_F(SystemDialogs, OnlyOutsideAddressesAreOpened) {
    // Refused are addresses without a scheme, schemes that lead to files or scripts, web addresses
    // without a host, and any with a leading space or a line break inside.
    for (const auto* refused :
         {"", "file:///etc/passwd", "/etc/passwd", "notes.txt", "--help", " http://a.example", "http://",
          "http:///etc/passwd", "javascript:alert(1)", "https://a.example/\nb"}) {
        EXPECT_FALSE(dialogs().openUrl(refused)) << refused;
    }
    // Opening happens after the call returns, so a frame has to pass before the lists can prove
    // that nothing was opened.
    nextFrame();
    EXPECT_TRUE(openedUrls().empty());
    EXPECT_TRUE(events_.empty());

    // The scheme may be in capitals, and mail and market addresses pass although they are not web
    // pages.
    for (const auto* accepted : {"HTTPS://a.example", "mailto:a@b.example", "market://details?id=a"}) {
        EXPECT_TRUE(dialogs().openUrl(accepted)) << accepted;
    }
}

TEST_F(SystemDialogs, TheMailFormFailsWithoutAMailProgram) {
    setBrowserWorks(false);
    // The failure is returned at once, so the app can react itself, and no Suspend follows.
    EXPECT_FALSE(dialogs().composeMail({.to = "help@example.com"}));
    nextFrame();
    EXPECT_TRUE(events_.empty());
}

TEST_F(SystemDialogs, TheOpenerPassesTheAddressAsOneArgumentWithoutAShell) {
    // The script writes each argument followed by a bar into a file named after itself. One bar at
    // the very end means one argument, and the unchanged $(id) and semicolon mean that no shell
    // has read them.
    const auto program = writeProgram("opener", "printf '%s|' \"$@\" > \"$0.out\"");
    const auto pipe = documentsFolder() / "opener.out";
    // The pipe has to exist before the program starts, or the redirection would create a plain
    // file. Opening it for reading waits for the writer, so the test needs no delay or polling.
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);

    const desktop::Handover handover = desktop::programOpener(program)("http://a.example/$(id); b");
    std::string received;
    std::getline(std::ifstream(pipe), received);
    EXPECT_EQ(received, "http://a.example/$(id); b|");
    // Blocks until the program has ended and gives true for a good end.
    EXPECT_TRUE(handover.taken.get());
}

TEST_F(SystemDialogs, AnAddressIsTakenOnlyByAProgramThatStartsAndEndsWell) {
    // A program that cannot be started is known to have failed at once, without waiting for an
    // end.
    EXPECT_TRUE(desktop::programOpener(documentsFolder() / "missing")("http://a.example").failed());
    {
        // The documents folder becomes the whole search path, and it holds no xdg-open.
        const ScopedPath empty(documentsFolder());
        EXPECT_TRUE(desktop::programOpener()("http://a.example").failed()) << "no xdg-open";
    }
    // As xdg-open ends when it finds no browser.
    EXPECT_FALSE(
        desktop::programOpener(writeProgram("no_browser", "exit 3"))("http://a.example").taken.get());
    // A program killed by a signal has no exit code, and that must not be mistaken for a good end.
    EXPECT_FALSE(
        desktop::programOpener(writeProgram("killed", "kill -9 $$"))("http://a.example").taken.get());
    EXPECT_TRUE(desktop::programOpener(writeProgram("browser", "exit 0"))("http://a.example").taken.get());
}

TEST_F(SystemDialogs, AnAddressThatIsGivenUpIsShownToCopyInTheDevicesLanguage) {
    const struct {
        const char* locale;
        const char* page;
        const char* mail;
    } cases[]{
        {"en_GB", "The page could not be opened", "Your e-mail could not be opened"},
        {"fr_FR", "La page n’a pas pu s’ouvrir", "Votre messagerie n’a pas pu s’ouvrir"},
        {"de_DE", "Die Seite konnte nicht geöffnet werden", "Die E-Mail konnte nicht geöffnet werden"},
        {"ru_RU", "Не удалось открыть страницу", "Не удалось открыть почту"},
    };
    const std::string address = "https://listen.example/track/4uLU6hMCjMI75M1A2tKUQC?si=1f0d5b3a8c&go=1";
    for (const auto& [locale, page, mail] : cases) {
        switchOff();
        setup().locale = locale;
        std::vector<desktop::Handover> handed;
        // The opener keeps every handover in the list, so the test can wait for the end of the
        // program. The script is written once, when the lambda is made, and ends with code 3, so
        // no address is ever taken.
        setOpener([&, open = desktop::programOpener(writeProgram("no_browser", "exit 3"))](const auto& to) {
            return handed.emplace_back(open(to));
        });
        // Read after the restart, when the device already speaks the language of the new locale.
        const auto say = desktop::SheetWords::of(platform().device.language);
        listen();

        ASSERT_TRUE(dialogs().openUrl(address));
        nextFrame();
        // The program ends at a moment of its own, so the test first waits for that end. The frame
        // after it lets the device notice the refusal and change the sheet.
        handed.back().taken.wait();
        nextFrame();
        EXPECT_THAT(systemTexts(), testing::Contains(page)) << locale;
        // The text about opening must have been replaced by the failure, and not merely joined by
        // it.
        EXPECT_THAT(systemTexts(), testing::Not(testing::Contains(std::string(say.openingInBrowser))));
        EXPECT_EQ(shownAddress(), address) << locale;
        EXPECT_THAT(events_, ElementsAre(Lifecycle::Suspend, Lifecycle::Resume)) << "the player never left";
        answerAlert(say.backToGame);
        EXPECT_TRUE(systemTexts().empty());

        ASSERT_TRUE(dialogs().composeMail({.to = "help@pellora.example", .subject = "[Pellora]"}));
        nextFrame();
        handed.back().taken.wait();
        nextFrame();
        EXPECT_THAT(systemTexts(), testing::Contains(mail)) << locale;
        // Only the bare mail address is offered for copying, without the scheme and the subject.
        EXPECT_EQ(shownAddress(), "help@pellora.example");
        answerAlert(say.backToGame);
        // The mail has added events of its own, which would spoil the comparison for the next
        // locale.
        events_.clear();
    }
}

TEST_F(SystemDialogs, AnAddressIsBrokenWhereItCanBeReadOn) {
    setup().content = {320, 480};
    // The order runs from the best break to the worst, because the loop below compares the values
    // with std::max.
    enum class Break { BeforeASlash, AfterADot, Anywhere };
    const auto breakOf = [](const std::string& line, const std::string& next) {
        // A break counts as good when the next line starts with a separator, or when the line ends
        // with the two slashes after the scheme.
        if (next.starts_with('/') || next.starts_with('?') || next.starts_with('&') || line.ends_with("//"))
            return Break::BeforeASlash;
        return line.ends_with('.') ? Break::AfterADot : Break::Anywhere;
    };
    // Each case names the worst break it may need. The long host has no slash for a whole line, so
    // it has to break after a dot, and the run of 60 letters has neither and is cut anywhere.
    const struct {
        std::string address;
        Break atWorst;
    } cases[]{
        {"http://services.localhost/pages/app1", Break::BeforeASlash},
        {"http://127.0.0.1:40213/pages/listen?song=101&from=win", Break::BeforeASlash},
        {"https://the.longest.name.that.a.host.of.the.catalogue.could.have.example/pages", Break::AfterADot},
        {"https://a.example/" + std::string(60, 'x') + "/end", Break::Anywhere},
    };
    for (const auto& [address, atWorst] : cases) {
        SCOPED_TRACE(address);
        dialogs().openUrl(address);
        nextFrame();
        const auto lines = addressLines();
        EXPECT_EQ(shownAddress(), address);
        ASSERT_GT(lines.size(), 1U) << "short enough for one line";
        Break worst = Break::BeforeASlash;
        // Only pairs of neighbouring lines are judged, so the loop stops before the last. Adding 1
        // on the left avoids a subtraction that would wrap around for an empty list.
        for (std::size_t line = 0; line + 1 < lines.size(); ++line) {
            worst = std::max(worst, breakOf(lines[line], lines[line + 1]));
        }
        EXPECT_EQ(worst, atWorst) << testing::PrintToString(lines);
        // At least four characters must stand on the last line, so that no short scrap is
        // overlooked when the address is copied.
        EXPECT_GT(lines.back().size(), 3U) << "a lone end: " << lines.back();
        answerAlert("Back to the game");
    }
}

TEST_F(SystemDialogs, ABrowserCanReachThePagesOfTheLocalServices) {
    std::vector<std::string> opened;
    // The wrapper rewrites the address before it calls the inner opener, which only notes it here
    // and reports it as taken. The port is needed because the services' host name means nothing to
    // a browser outside the app.
    const auto open = desktop::withLocalPages(
        [&](const std::string& address) {
            opened.push_back(address);
            return desktop::Handover::settled(address, true);
        },
        services().port());
    const std::string copied = open("http://services.localhost/pages/maker").address;
    EXPECT_EQ(copied, opened.at(0)) << "the one to copy";
    // This host merely begins with the name of the services, so it must pass unchanged. Comparing
    // only the start of the host would rewrite it.
    open("http://services.localhost.example/");

    EXPECT_THAT(opened,
                ElementsAre(testing::StartsWith("http://127.0.0.1:"), "http://services.localhost.example/"));
    // The rewritten address is really fetched, which proves that the port is right as well.
    EXPECT_EQ(platform().web.requestBlocking({.url = opened[0]}).status, 200);
}

TEST(Mailto, CarriesAnHtmlBodyAsPlainTextAndLetsNoFieldAddAnother) {
    // The question mark and equals sign in the recipient are escaped, so "cc" stays part of the
    // address and does not become a field. In the body the end of a paragraph and each form of br
    // become a line break, and other tags vanish. Entities are decoded once, so "&amp;lt;" gives
    // "&lt;" and not "<", and the lone "<" in "1<2" is kept as text.
    EXPECT_EQ(desktop::mailtoAddress({.to = "help?cc=x@example.com",
                                      .subject = "Q&A",
                                      .body = "<p><b>Hi</b></p>a<BR />b&amp;lt;<br/>1<2",
                                      .isHtml = true}),
              "mailto:help%3Fcc%3Dx@example.com?subject=Q%26A&body=Hi%0D%0Aa%0D%0Ab%26lt%3B%0D%0A1%3C2");
}

}  // namespace
