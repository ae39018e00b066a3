// The rule that the tours hold every screen to: no English where the device speaks another language.
#include "support/language_check.hpp"

#include <gmock/gmock.h>

#include "desktop/host/machine.hpp"
#include "desktop/stand_ins/sheet_queue.hpp"
#include "support/device_test.hpp"

namespace {

class WrongLanguage : public support::DeviceTest {
protected:
    // Shows one sheet on a device of the given locale and returns what the check finds wrong with
    // the screen.
    std::vector<std::string> faultsOf(const std::string& locale, const std::string& title,
                                      const std::string& message) {
        // Comes before the change of locale, so that a case does not run on with the device of the
        // case before.
        switchOff();
        setup().locale = locale;
        // The sheet is left unanswered, so it is still up when the check reads the screen.
        machine().sheets().show(owner(), {.title = title, .message = message}, [](std::optional<int>) {});
        nextFrame();
        return support::wrongLanguageFaults(*this);
    }
};

TEST_F(WrongLanguage, IsEnglishOfTheStringsTheSheetsOrTheServicesThatThisDeviceSaysOtherwise) {
    // One English line in a message is enough to be wrong, and so is a sentence with a number
    // filled in. Names of works and people pass, as do words that the language shares with
    // English, such as "OK" and "Piano" in French. On an English device nothing is wrong.
    const struct {
        const char* locale;
        const char* title;
        const char* message;
        bool wrong;
    } cases[]{
        {"fr_FR", "Confirm your purchase", "", true},
        {"fr_FR", "Confirmez votre achat", "2\u00a0000 pièces\n\nCette boutique n’est qu’un exemple.", false},
        {"fr_FR", "Un titre", "Une ligne\nNothing leaves this computer.", true},
        {"de_DE", "Reveal one letter of the answer for 60\u00a0coins?", "", true},
        {"de_DE", "Enthülle einen Buchstaben der Antwort für 60 Münzen?", "", false},
        {"ru_RU", "Classical", "", true},
        {"ru_RU", "Keep the beat with one hand", "", true},
        {"ru_RU", "Sing-along", "", true},
        {"ru_RU", "Thumb Drummer", "", false},
        {"fr_FR", "Swan Lake", "Wolfgang Amadeus Mozart\n2009", false},
        {"fr_FR", "OK", "Piano", false},
        {"en_GB", "Confirm your purchase", "Classical", false},
    };
    for (const auto& [locale, title, message, wrong] : cases) {
        // The check must find a fault exactly when the case is marked wrong; how many it finds
        // does not matter.
        EXPECT_EQ(faultsOf(locale, title, message).empty(), !wrong) << locale << ": " << title;
    }
}

}  // namespace
