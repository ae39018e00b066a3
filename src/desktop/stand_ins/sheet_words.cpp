/*
 * Holds the texts of the system's sheets as one constant table per language, and turns counts into
 * phrases. A caller gets a table through of, which falls back to English, or through spoken, which
 * may answer null. coins and invite let formFor pick the singular or plural pattern, and then fill
 * in the digits that number has grouped. The tables last as long as the program, so references to
 * them and views of their texts stay valid.
 */
#include "desktop/stand_ins/sheet_words.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace desktop {
namespace {

constexpr SheetWords english{
    .language = "en",
    .thousands = ",",
    .quote = "“{}”",
    .oneCoin = "{}\u00a0coin",
    .fewCoins = "{}\u00a0coins",
    .manyCoins = "{}\u00a0coins",
    .inviteOne = "Invite {}\u00a0friend",
    .inviteFew = "Invite {}\u00a0friends",
    .inviteMany = "Invite {}\u00a0friends",
    .storeTag = "SAMPLE STORE",
    .storeTitle = "Confirm your purchase",
    .storeNote = "This store is only a sample.\nNo money is charged.",
    .cancel = "Cancel",
    .buy = "Buy",
    .skipSong = "Skip this song",
    .premium = "Premium: no more ads and {}",
    .rateTitle = "Enjoying the game?",
    .rateMessage = "On a phone, the store’s rating page would open here. Nothing is sent.",
    .notNow = "Not now",
    .rate = "Rate",
    .adTag = "SAMPLE AD",
    .adTitle = "A short break",
    .adMessage = "An advertisement\nwould appear here.",
    .videoTitle = "Your video is playing",
    .videoMessage = "A sponsor’s clip would run here.\nYour reward follows in a moment.",
    .close = "Close",
    .noAd = "No ad is available.",
    .networkTag = "SAMPLE NETWORK",
    .staysHere = "Nothing leaves this computer.",
    .signInTitle = "Continue as\n{}?",
    .madeUpAccount = "This account is made up.",
    .signIn = "Sign in",
    .shareTitle = "Share {}",
    .post = "Post",
    .inviteFriends = "Invite your friends",
    .send = "Send",
    .chooseFriends = "Choose friends",
    .pickThree = "Pick 3\u00a0friends",
    .pickTwo = "Pick 2\u00a0friends",
    .notSignedIn = "You are not signed in.",
    .backToGame = "Back to the game",
    .openingMail = "Opening your e-mail",
    .openingInBrowser = "Opening in your browser",
    .mailNotOpened = "Your e-mail could not be opened",
    .pageNotOpened = "The page could not be opened",
    .ok = "OK",
};

// French sets a no-break space before ":", "?" and "!", and between groups of digits.
constexpr SheetWords french{
    .language = "fr",
    .thousands = "\u00a0",
    .quote = "«\u00a0{}\u00a0»",
    .oneCoin = "{}\u00a0pièce",
    .fewCoins = "{}\u00a0pièces",
    .manyCoins = "{}\u00a0pièces",
    .inviteOne = "Inviter {}\u00a0ami",
    .inviteFew = "Inviter {}\u00a0amis",
    .inviteMany = "Inviter {}\u00a0amis",
    .storeTag = "BOUTIQUE D’ESSAI",
    .storeTitle = "Confirmez votre achat",
    .storeNote = "Cette boutique n’est qu’un exemple.\nAucun argent n’est débité.",
    .cancel = "Annuler",
    .buy = "Acheter",
    .skipSong = "Passer ce morceau",
    .premium = "Premium\u00a0: plus de publicité et {}",
    .rateTitle = "Le jeu vous plaît\u00a0?",
    .rateMessage = "Sur un téléphone, la page de notation de la boutique s’ouvrirait ici. Rien n’est envoyé.",
    .notNow = "Plus tard",
    .rate = "Noter",
    .adTag = "PUBLICITÉ D’ESSAI",
    .adTitle = "Une petite pause",
    .adMessage = "Une publicité\napparaîtrait ici.",
    .videoTitle = "Votre vidéo est en cours",
    .videoMessage = "Le clip d’un sponsor passerait ici.\nVotre récompense arrive bientôt.",
    .close = "Fermer",
    .noAd = "Aucune publicité n’est disponible.",
    .networkTag = "RÉSEAU D’ESSAI",
    .staysHere = "Rien ne quitte cet ordinateur.",
    .signInTitle = "Continuer en tant que\n{}\u00a0?",
    .madeUpAccount = "Ce compte est inventé.",
    .signIn = "Se connecter",
    .shareTitle = "Partager {}",
    .post = "Publier",
    .inviteFriends = "Invitez vos amis",
    .send = "Envoyer",
    .chooseFriends = "Choisissez des amis",
    .pickThree = "Choisir 3\u00a0amis",
    .pickTwo = "Choisir 2\u00a0amis",
    .notSignedIn = "Vous n’êtes pas connecté.",
    .backToGame = "Retour au jeu",
    .openingMail = "Ouverture de votre messagerie",
    .openingInBrowser = "Ouverture dans votre navigateur",
    .mailNotOpened = "Votre messagerie n’a pas pu s’ouvrir",
    .pageNotOpened = "La page n’a pas pu s’ouvrir",
    .ok = "OK",
};

// The patterns are whole phrases, not words to be joined to a number, because the order differs:
// German puts the verb last, as in “3 Freunde einladen”, where English begins with it. With the
// point between groups, 2000 coins read “2.000 Münzen”.
constexpr SheetWords german{
    .language = "de",
    .thousands = ".",
    .quote = "„{}“",
    .oneCoin = "{}\u00a0Münze",
    .fewCoins = "{}\u00a0Münzen",
    .manyCoins = "{}\u00a0Münzen",
    .inviteOne = "{}\u00a0Freund einladen",
    .inviteFew = "{}\u00a0Freunde einladen",
    .inviteMany = "{}\u00a0Freunde einladen",
    .storeTag = "MUSTER-STORE",
    .storeTitle = "Kauf bestätigen",
    .storeNote = "Dieser Store ist nur ein Muster.\nEs wird kein Geld abgebucht.",
    .cancel = "Abbrechen",
    .buy = "Kaufen",
    .skipSong = "Diesen Song überspringen",
    .premium = "Premium: keine Werbung mehr und {}",
    .rateTitle = "Gefällt Ihnen das Spiel?",
    .rateMessage =
        "Auf einem Telefon öffnete sich hier die Bewertungsseite des Stores. Es wird nichts gesendet.",
    .notNow = "Nicht jetzt",
    .rate = "Bewerten",
    .adTag = "MUSTERWERBUNG",
    .adTitle = "Eine kurze Pause",
    .adMessage = "Hier erschiene\neine Werbung.",
    .videoTitle = "Ihr Video läuft",
    .videoMessage = "Hier liefe der Clip eines Sponsors.\nIhre Belohnung folgt gleich.",
    .close = "Schließen",
    .noAd = "Es ist keine Werbung verfügbar.",
    .networkTag = "MUSTER-NETZWERK",
    .staysHere = "Nichts verlässt diesen Computer.",
    .signInTitle = "Weiter als\n{}?",
    .madeUpAccount = "Dieses Konto ist erfunden.",
    .signIn = "Anmelden",
    .shareTitle = "{} teilen",
    .post = "Posten",
    .inviteFriends = "Freunde einladen",
    .send = "Senden",
    .chooseFriends = "Freunde auswählen",
    .pickThree = "3\u00a0Freunde wählen",
    .pickTwo = "2\u00a0Freunde wählen",
    .notSignedIn = "Sie sind nicht angemeldet.",
    .backToGame = "Zurück zum Spiel",
    .openingMail = "E-Mail wird geöffnet",
    .openingInBrowser = "Wird im Browser geöffnet",
    .mailNotOpened = "Die E-Mail konnte nicht geöffnet werden",
    .pageNotOpened = "Die Seite konnte nicht geöffnet werden",
    .ok = "OK",
};

// The one table whose three coin forms all differ: 1 монета, 2 монеты, 5 монет. For friends, few
// and many coincide, since 2 and 5 both take друзей after this verb. A colon, as in “Поделиться:
// {}”, sets the inserted text apart, so it needs no case ending.
constexpr SheetWords russian{
    .language = "ru",
    .thousands = "\u00a0",
    .quote = "«{}»",
    .oneCoin = "{}\u00a0монета",
    .fewCoins = "{}\u00a0монеты",
    .manyCoins = "{}\u00a0монет",
    .inviteOne = "Пригласить {}\u00a0друга",
    .inviteFew = "Пригласить {}\u00a0друзей",
    .inviteMany = "Пригласить {}\u00a0друзей",
    .storeTag = "ДЕМО-МАГАЗИН",
    .storeTitle = "Подтвердите покупку",
    .storeNote = "Это лишь образец магазина.\nДеньги не списываются.",
    .cancel = "Отмена",
    .buy = "Купить",
    .skipSong = "Пропустить эту песню",
    .premium = "Премиум: без рекламы и {}",
    .rateTitle = "Нравится игра?",
    .rateMessage = "На телефоне здесь открылась бы страница оценки в магазине. Ничего не отправляется.",
    .notNow = "Не сейчас",
    .rate = "Оценить",
    .adTag = "ДЕМО-РЕКЛАМА",
    .adTitle = "Небольшой перерыв",
    .adMessage = "Здесь была бы\nреклама.",
    .videoTitle = "Идёт видео",
    .videoMessage = "Здесь шёл бы ролик спонсора.\nНаграда будет через мгновение.",
    .close = "Закрыть",
    .noAd = "Реклама недоступна.",
    .networkTag = "ДЕМО-СЕТЬ",
    .staysHere = "Всё остаётся на компьютере.",
    .signInTitle = "Продолжить как\n{}?",
    .madeUpAccount = "Эта учётная запись выдумана.",
    .signIn = "Войти",
    .shareTitle = "Поделиться: {}",
    .post = "Опубликовать",
    .inviteFriends = "Пригласите друзей",
    .send = "Отправить",
    .chooseFriends = "Выберите друзей",
    .pickThree = "Выбрать друзей: 3",
    .pickTwo = "Выбрать друзей: 2",
    .notSignedIn = "Вы не вошли в систему.",
    .backToGame = "Вернуться в игру",
    .openingMail = "Открывается почта",
    .openingInBrowser = "Открывается в браузере",
    .mailNotOpened = "Не удалось открыть почту",
    .pageNotOpened = "Не удалось открыть страницу",
    .ok = "ОК",
};

// A new table has to be listed here, or spoken does not find it and of answers with English. If
// its plurals do not work like the English ones, formFor needs a branch for it too.
constexpr std::array spokenLanguages{&english, &french, &german, &russian};

// Pointers to members, so that one list serves every table. all returns just what is listed here,
// so a new text needs its own line. language and thousands are left out, as they are not texts of
// a sheet.
constexpr std::array allTexts{
    &SheetWords::quote,
    &SheetWords::oneCoin,
    &SheetWords::fewCoins,
    &SheetWords::manyCoins,
    &SheetWords::inviteOne,
    &SheetWords::inviteFew,
    &SheetWords::inviteMany,
    &SheetWords::storeTag,
    &SheetWords::storeTitle,
    &SheetWords::storeNote,
    &SheetWords::cancel,
    &SheetWords::buy,
    &SheetWords::skipSong,
    &SheetWords::premium,
    &SheetWords::rateTitle,
    &SheetWords::rateMessage,
    &SheetWords::notNow,
    &SheetWords::rate,
    &SheetWords::adTag,
    &SheetWords::adTitle,
    &SheetWords::adMessage,
    &SheetWords::videoTitle,
    &SheetWords::videoMessage,
    &SheetWords::close,
    &SheetWords::noAd,
    &SheetWords::networkTag,
    &SheetWords::staysHere,
    &SheetWords::signInTitle,
    &SheetWords::madeUpAccount,
    &SheetWords::signIn,
    &SheetWords::shareTitle,
    &SheetWords::post,
    &SheetWords::inviteFriends,
    &SheetWords::send,
    &SheetWords::chooseFriends,
    &SheetWords::pickThree,
    &SheetWords::pickTwo,
    &SheetWords::notSignedIn,
    &SheetWords::backToGame,
    &SheetWords::openingMail,
    &SheetWords::openingInBrowser,
    &SheetWords::mailNotOpened,
    &SheetWords::pageNotOpened,
    &SheetWords::ok,
};

}  // namespace

const SheetWords& SheetWords::of(std::string_view language) {
    const SheetWords* words = spoken(language);
    return words != nullptr ? *words : english;
}

// The match is exact: “fr” finds the French table, while “FR” or “fr-CA” finds none. The
// projection reads language through the pointers in the list.
const SheetWords* SheetWords::spoken(std::string_view language) {
    const auto found = std::ranges::find(spokenLanguages, language, &SheetWords::language);
    return found == spokenLanguages.end() ? nullptr : *found;
}

// The pattern is chosen at run time, so fmt::runtime is needed to pass it, and a malformed one in
// a table would throw only when it is used. The count goes in as text, already grouped: in
// English, 1 gives “1 coin” and 2000 gives “2,000 coins”.
std::string SheetWords::coins(int count) const {
    return fmt::format(fmt::runtime(formFor(count, oneCoin, fewCoins, manyCoins)), number(count));
}

std::string SheetWords::invite(int count) const {
    return fmt::format(fmt::runtime(formFor(count, inviteOne, inviteFew, inviteMany)), number(count));
}

// The blanks stay unfilled as “{}”, and a text that two fields share, such as the English few and
// many coins, comes twice.
std::vector<std::string_view> SheetWords::all() const {
    std::vector<std::string_view> texts;
    texts.reserve(allTexts.size());
    for (const auto text : allTexts) texts.push_back(this->*text);
    return texts;
}

std::string SheetWords::number(int count) const {
    std::string digits = std::to_string(count);
    constexpr int group = 3;
    // Works from the right, so a separator never shifts the places still to come, whatever its
    // length in bytes. For 1234567, at is 4 and then 1, which gives 1,234,567 in English; for 999
    // it starts at 0, so no separator lands in front. The size becomes an int first because at may
    // drop below zero, which an unsigned type cannot.
    for (int at = static_cast<int>(digits.size()) - group; at > 0; at -= group) {
        digits.insert(static_cast<std::size_t>(at), thousands);
    }
    return digits;
}

std::string_view SheetWords::formFor(int count, std::string_view one, std::string_view few,
                                     std::string_view many) const {
    if (language == "ru") {
        const int units = count % 10;
        const int tens = count % 100 / 10;
        // This test has to come first, because a tens digit of 1 overrules the last digit: 11 and
        // 112 take many, though they end in 1 and 2. Otherwise 21 takes one, 3 and 22 take few,
        // and 0 and 5 take many.
        if (tens == 1) return many;
        if (units == 1) return one;
        return units >= 2 && units <= 4 ? few : many;
    }
    // French treats 0 as singular, “0 pièce”, where English and German use the plural. These
    // languages need two forms, so many goes unused here.
    const bool single = language == "fr" ? count == 0 || count == 1 : count == 1;
    return single ? one : few;
}

}  // namespace desktop
