/*
 * Puts the reason for a failed start into the player's language and shows it in a message box.
 * `showRefusal` first asks `windowsCanBeShown`, then passes the text through `refusalIn`, the
 * UTF-8 repair and `inLines`, in that order, since the line breaking counts characters.
 * Translation goes by the message's pattern, before its values are filled in, so the English
 * column of the table serves as the key. Whatever the table lacks is shown as the exception words
 * it.
 */
#include "desktop/host/refusal_window.hpp"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cctype>

#include "desktop/stand_ins/sheet_words.hpp"
#include "engine/core/utf8.hpp"
#include "engine/device/refusal.hpp"

namespace desktop {
namespace {

// `english` has to equal the pattern of the thrown refusal character for character, or the message
// stays untranslated. Each translation keeps the placeholders in the same number and order,
// because the same values fill whichever one is chosen.
struct Translation {
    std::string_view english, french, german, russian;
};

// Each says what stands in the way, and what puts it right where the player can.
constexpr std::array translations{
    Translation{
        "HOME is not set to a full path; name a folder for the saves with --documents",
        "HOME ne donne pas de chemin complet\u00a0; indiquez un dossier pour les sauvegardes avec "
        "--documents",
        "HOME nennt keinen vollständigen Pfad; geben Sie mit --documents einen Ordner für die Spielstände an",
        "HOME не задаёт полный путь; укажите папку для сохранений через --documents"},
    Translation{"cannot write to the documents directory {}: {}",
                "Impossible d’écrire dans le dossier des sauvegardes {}\u00a0: {}",
                "In den Ordner der Spielstände {} kann nicht geschrieben werden: {}",
                "Не удаётся записать в папку сохранений {}: {}"},
    Translation{"Pellora is already running with the saves in {}",
                "Pellora est déjà lancé avec les sauvegardes de {}",
                "Pellora läuft bereits mit den Spielständen in {}",
                "Pellora уже запущена с сохранениями из {}"},
    Translation{"missing resources: neither {} nor {} (./play builds them)",
                "Les données du jeu manquent\u00a0: ni {} ni {} (./play les construit)",
                "Die Daten des Spiels fehlen: weder {} noch {} (./play erstellt sie)",
                "Нет данных игры: ни {}, ни {} (их собирает ./play)"},
    Translation{"missing resources: {} (./play builds them)",
                "Les données du jeu manquent\u00a0: {} (./play les construit)",
                "Die Daten des Spiels fehlen: {} (./play erstellt sie)",
                "Нет данных игры: {} (их собирает ./play)"},
    Translation{
        "cannot read the saved game {}: {} (it is left untouched, and the game starts once it can read "
        "it)",
        "Impossible de lire la partie sauvegardée {}\u00a0: {} (elle reste intacte, et le jeu démarrera "
        "dès qu’il pourra la lire)",
        "Der Spielstand {} kann nicht gelesen werden: {} (er bleibt unberührt, und das Spiel startet, "
        "sobald es ihn lesen kann)",
        "Не удаётся прочитать сохранение {}: {} (оно не тронуто, и игра запустится, как только сможет "
        "его прочитать)"},
    Translation{"the saved game {} is damaged, and cannot be kept aside as {}",
                "La partie sauvegardée {} est endommagée, et sa copie ne peut pas être gardée sous le nom {}",
                "Der Spielstand {} ist beschädigt, und seine Kopie kann nicht als {} gesichert werden",
                "Сохранение {} повреждено, и его копию не удаётся сохранить под именем {}"},
};

// Compares bare language codes, so "fr" finds the French while "fr_FR", like any other unlisted
// name, gets the English.
std::string_view patternIn(const Translation& translation, std::string_view language) {
    if (language == "fr") return translation.french;
    if (language == "de") return translation.german;
    if (language == "ru") return translation.russian;
    return translation.english;
}

/// A sentence of its own in a window, though a line that follows the program's name on the terminal.
std::string asSentence(std::string text) {
    // `toupper` is undefined for a negative `char`, which a byte of a multi-byte letter can be,
    // hence the cast to unsigned first.
    if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

/// The message box makes a line of each line, however long: a long path would reach past the screen.
constexpr int lineWidth = 64;

// A variable that is set but empty counts as not set.
bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value != nullptr && *value != '\0';
}

}  // namespace

std::string refusalIn(const std::exception& refusal, std::string_view language) {
    // Only a `Refusal` keeps its pattern apart from its values; any other exception has just its
    // finished text.
    const auto* told = dynamic_cast<const engine::Refusal*>(&refusal);
    if (told == nullptr) return asSentence(refusal.what());
    // The filled-in text would match no entry, as it already holds paths and reasons in place of
    // the braces.
    const auto* found = std::ranges::find(translations, told->pattern(), &Translation::english);
    if (found == translations.end()) return asSentence(refusal.what());
    return asSentence(told->filledIn(patternIn(*found, language)));
}

// Fills each line greedily. With a width of 10, "name a folder for" becomes "name a" and "folder
// for": "folder" would bring the first line to 6 + 1 + 6 = 13, while "for" brings the second to
// exactly 10, which still fits.
std::string inLines(std::string_view text, int width) {
    std::string lines;
    int lineLength = 0;
    while (!text.empty()) {
        // Only the plain space separates words, so the no-break space before a French colon keeps
        // the colon on the line of its word.
        const std::string_view word = text.substr(0, text.find(' '));
        // The last word has no space after it, and removing one more character than is left would
        // be undefined.
        text.remove_prefix(std::min(word.size() + 1, text.size()));
        // Counted in characters: in bytes, Russian text would fill a line at about half the width,
        // its letters taking two bytes each.
        const int wordLength = engine::utf8::length(word);
        // A word longer than the width is left whole on a line of its own, so a path is never cut.
        // The test for a non-empty line keeps a blank line from appearing before such a word at
        // the start.
        if (lineLength > 0 && lineLength + 1 + wordLength > width) {
            lines += '\n';
            lineLength = 0;
        } else if (lineLength > 0) {
            lines += ' ';
            ++lineLength;
        }
        lines += word;
        lineLength += wordLength;
    }
    return lines;
}

bool windowsCanBeShown() {
    // The variable may hold a list such as "x11,wayland", so the names are searched for within it.
    // A value with neither, such as "dummy", rules a window out even where a display is set.
    if (const char* driver = SDL_getenv("SDL_VIDEODRIVER"); driver != nullptr && *driver != '\0') {
        const std::string_view name = driver;
        if (name.find("x11") == std::string_view::npos && name.find("wayland") == std::string_view::npos)
            return false;
    }
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

void showRefusal(const std::exception& refusal, std::string_view language) {
    if (!windowsCanBeShown()) return;
    // A path need not be UTF-8, which the window expects.
    const std::string message = inLines(engine::utf8::repaired(refusalIn(refusal, language)), lineWidth);
    // The button and the box hold bare pointers into `ok` and `message`, so both strings must live
    // until the box is closed.
    const std::string ok(SheetWords::of(language).ok);
    const SDL_MessageBoxButtonData button{
        .flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT,
        .buttonid = 0,
        .text = ok.c_str()};
    const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_ERROR,
                                 .window = nullptr,
                                 .title = "Pellora",
                                 .message = message.c_str(),
                                 .numbuttons = 1,
                                 .buttons = &button,
                                 .colorScheme = nullptr};
    int pressed = 0;
    // Should it fail, the standard error has told already.
    SDL_ShowMessageBox(&box, &pressed);
}

}  // namespace desktop
