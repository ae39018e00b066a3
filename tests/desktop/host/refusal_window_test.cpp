/*
 * Checks the words shown when the game refuses to start: their translation, the parts filled into
 * them and their line breaks. The first test goes through patterns listed by hand, and the second
 * provokes real refusals and translates what they throw.
 */
#include "desktop/host/refusal_window.hpp"

#include <gmock/gmock.h>

#include "desktop/host/documents_lock.hpp"
#include "desktop/host/options.hpp"
#include "desktop/host/start_error.hpp"
#include "support/temporary_folder.hpp"

namespace desktop {
namespace {

using testing::HasSubstr;

TEST(RefusalWindow, SaysWhyInThePlayersLanguageWithEveryPartOfTheReason) {
    // Each reason that the host or the game gives for not starting, with stand-ins for its parts.
    const std::vector<engine::Refusal> refusals{
        {"HOME is not set to a full path; name a folder for the saves with --documents", {}},
        {"cannot write to the documents directory {}: {}", {"<folder>", "<why>"}},
        {"Pellora is already running with the saves in {}", {"<folder>"}},
        {"missing resources: neither {} nor {} (./play builds them)", {"<one>", "<other>"}},
        {"missing resources: {} (./play builds them)", {"<folder>"}},
        {"cannot read the saved game {}: {} (it is left untouched, and the game starts once it can read "
         "it)",
         {"<save>", "<why>"}},
        {"the saved game {} is damaged, and cannot be kept aside as {}", {"<save>", "<copy>"}},
    };
    for (const engine::Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.pattern());
        const std::string english = refusalIn(refusal, "en");
        // The patterns may start in lower case, so refusalIn has to raise the first letter:
        // "cannot" becomes "Cannot".
        EXPECT_EQ(english[0], std::toupper(static_cast<unsigned char>(english[0])))
            << "a sentence of its own";
        EXPECT_EQ(refusalIn(refusal, "es"), english) << "English where there are no words";
        for (const char* language : {"fr", "de", "ru"}) {
            const std::string told = refusalIn(refusal, language);
            // A text equal to the English one would mean that this language lacks the pattern.
            EXPECT_NE(told, english) << language;
            for (const std::string& part : refusal.parts()) EXPECT_THAT(told, HasSubstr(part)) << language;
        }
    }
}

/// What the code that refuses a start throws.
template <typename Refuse>
std::string refusalOf(const Refuse& refuse) {
    try {
        refuse();
    } catch (const StartError& refusal) {
        return refusalIn(refusal, "fr");
    }
    // Returned if nothing was thrown, so the comparison fails with a readable text. Exceptions of
    // other types pass through.
    return "no refusal";
}

TEST(RefusalWindow, TellsTheHostsOwnReasonsInThePlayersLanguage) {
    const support::TemporaryFolder folder;
    // Has to stay alive during the next check, because it is what the second lock runs into.
    const DocumentsLock held(folder.path());
    EXPECT_EQ(refusalOf([&] { const DocumentsLock second(folder.path()); }),
              "Pellora est déjà lancé avec les sauvegardes de " + folder.path().string());
    // Nothing can be created in /proc/self. Only the start is compared, as the reason of the
    // system follows the colon.
    EXPECT_THAT(refusalOf([] { const DocumentsLock unwritable("/proc/self"); }),
                HasSubstr("Impossible d’écrire dans le dossier des sauvegardes /proc/self\u00a0: "));

    // Copied into a string, because the pointer from getenv may become invalid when setenv changes
    // the variable.
    const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
    setenv("HOME", "relative", 1);
    // By the XDG convention this variable goes before HOME, so it must be absent for the relative
    // HOME to matter.
    unsetenv("XDG_DATA_HOME");
    EXPECT_THAT(refusalOf([] { savesFolder({}); }), HasSubstr("HOME ne donne pas de chemin complet"));
    setenv("HOME", home.c_str(), 1);

    // An error without a pattern stays English in every language and only gets its capital letter.
    EXPECT_EQ(refusalIn(std::runtime_error("cannot draw with OpenGL: none"), "ru"),
              "Cannot draw with OpenGL: none");
    // A pattern that asks for more parts than the reason has keeps to what the reason says.
    const engine::Refusal refusal("cannot write to the documents directory {}: {}", {"<folder>", "<why>"});
    // Three places for two parts: the text falls back to what().
    EXPECT_EQ(refusal.filledIn("{} {} {}"), refusal.what());
}

TEST(RefusalWindow, BreaksALongReasonAtSpacesWithinItsWidth) {
    // The width of 12 counts letters, not bytes: "Не удаётся" has 10 letters but 19 bytes and
    // still stays on one line. A word that is longer than the width is kept whole.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Не удаётся прочитать сохранение", "Не удаётся\nпрочитать\nсохранение"},
        {"a /very/long/path/to/a/save b", "a\n/very/long/path/to/a/save\nb"},
        {"short words all fit", "short words\nall fit"},
        {"", ""},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(inLines(text, 12), lines) << text;
}

}  // namespace
}  // namespace desktop
