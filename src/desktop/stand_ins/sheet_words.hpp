/// What the system's own sheets say, in the device's language: the system speaks for itself, not in the
/// words of the app that it serves.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace desktop {

struct SheetWords {
    std::string_view language;

    // Counts, which each language writes and declines in its own way. "{}" stands for the number.
    std::string_view thousands;  ///< Between groups of three digits.
    std::string_view quote;      ///< Around what the player sends.
    std::string_view oneCoin, fewCoins, manyCoins;
    std::string_view inviteOne, inviteFew, inviteMany;

    // The store and the rating.
    std::string_view storeTag, storeTitle, storeNote, cancel, buy;
    std::string_view skipSong;  ///< What the skip product gives.
    std::string_view premium;   ///< What the premium product gives; "{}" stands for its coins.
    std::string_view rateTitle, rateMessage, notNow, rate;

    // The advertisements.
    std::string_view adTag, adTitle, adMessage, videoTitle, videoMessage, close, noAd;

    // The social network. "{}" stands for a name.
    std::string_view networkTag, staysHere, signInTitle, madeUpAccount, signIn, shareTitle, post;
    std::string_view inviteFriends, send, chooseFriends, pickThree, pickTwo, notSignedIn;

    // The way out, and the alerts of the app.
    std::string_view backToGame, openingMail, openingInBrowser, mailNotOpened, pageNotOpened, ok;

    /// English for a language that the system does not speak.
    static const SheetWords& of(std::string_view language);
    /// Null for a language that the system does not speak.
    static const SheetWords* spoken(std::string_view language);

    /// "2,000 coins", "2 000 монет".
    std::string coins(int count) const;
    std::string invite(int count) const;
    /// Every text, with its blanks, for a test to recognise.
    std::vector<std::string_view> all() const;

private:
    std::string number(int count) const;
    /// Picks the form that the language uses for `count`.
    std::string_view formFor(int count, std::string_view one, std::string_view few,
                             std::string_view many) const;
};

}  // namespace desktop
