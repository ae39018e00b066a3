#include "desktop/host/refusal_window.hpp"

#include <gmock/gmock.h>

#include "desktop/host/documents_lock.hpp"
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
        EXPECT_EQ(english[0], std::toupper(static_cast<unsigned char>(english[0])))
            << "a sentence of its own";
        EXPECT_EQ(refusalIn(refusal, "es"), english) << "English where there are no words";
        for (const char* language : {"fr", "de", "ru"}) {
            const std::string told = refusalIn(refusal, language);
            EXPECT_NE(told, english) << language;
            for (const std::string& part : refusal.parts()) EXPECT_THAT(told, HasSubstr(part)) << language;
        }
    }
}

TEST(RefusalWindow, TellsAReasonOfItsOwnAsItStands) {
    const support::TemporaryFolder folder;
    const DocumentsLock held(folder.path());
    try {
        const DocumentsLock second(folder.path());
        ADD_FAILURE() << "a second copy got in";
    } catch (const StartError& refusal) {
        EXPECT_EQ(refusalIn(refusal, "fr"),
                  "Pellora est déjà lancé avec les sauvegardes de " + folder.path().string());
    }
    EXPECT_EQ(refusalIn(std::runtime_error("cannot draw with OpenGL: none"), "ru"),
              "Cannot draw with OpenGL: none");
    // A pattern that asks for more parts than the reason has keeps to what the reason says.
    const engine::Refusal refusal("cannot write to the documents directory {}: {}", {"<folder>", "<why>"});
    EXPECT_EQ(refusal.filledIn("{} {} {}"), refusal.what());
}

TEST(RefusalWindow, BreaksALongReasonAtSpacesWithinItsWidth) {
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
