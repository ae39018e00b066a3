/// Every price, name and duration that tunes the game, and which of the three builds is running.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/time.hpp"
#include "game/foundation/prelude.hpp"
#include "game/foundation/settings.hpp"

namespace game {

struct Config {
    Config(const Settings& build, const DeviceInfo& device);

    struct Songs {
        std::string baseDirectory = "songs";
        std::string catsFile = "song_categories";
        std::string songsFile = "songs_list";
        std::string saveFile = "categories_save";
        std::string baseUrl;
    };

    struct Reminder {
        std::chrono::days time;
        int count;  ///< Letters given away.
    };

    struct Touchboard {
        int lines = 2;
        int lettersPerLine = 6;
        Millis transTime = 200ms;
        Millis removeTime = 400ms;
        Millis appearStep = 40ms;
        Millis appearTime = 100ms;
        double startScale = 0.5;

        int tileCount() const { return lines * lettersPerLine; }
    };

    struct Vinyl {
        double rotSpeed = 5;  ///< Degrees a frame.
        Millis scratchingSoundsTime = 100ms;
        int scratchingChannels = 2;
    };

    Settings settings;
    std::string appName = "Pellora";
    std::string firstSong;
    std::string reportingUrl;
    std::string briskoApi;  ///< The address of the maker's web service.
    Songs songs;
    std::string profileName = "quiz_profile";
    std::string questionsFile = "quiz_index";  ///< Left by the first version of the game.

    int app_id = 16;  ///< The game's number at the maker's service.
    bool apple = false;
    bool android = false;  ///< The Amazon build included.
    bool amazon = false;
    bool simulator = false;
    bool debug = false;
    std::optional<Millis> fakeLag;  ///< In a debug build, how late each download is reported.
    int logWidth = 6;               ///< Tags are padded to this many characters.

    int creditsPerLevel = 3;
    int revealPrice = 60;
    int removePrice = 90;
    int durationPrice = 80;
    int downloadAppPrice = 50;  ///< This and the next two are coins that the player earns.
    int ratePrice = 50;
    int videoPrice = 20;
    std::vector<std::string> inappPrices{"4,49€", "0,89€", "1,79€", "8,99€", "17,99€", "0,79€", "4,49€"};

    std::array<Reminder, 3> notifications{
        {{std::chrono::days(3), 1}, {std::chrono::days(7), 2}, {std::chrono::days(14), 3}}};
    std::chrono::seconds categoryRefreshTime = 24h;
    int nbCachedSongs = 4;  ///< How many are kept on disk beyond the current one.

    double audioVolume = 0.5;
    Millis audioMinDuration = 10s;
    Millis audioMaxDuration = 30s;  ///< The excerpt's length after the duration joker.
    Millis audioFadeTime = 200ms;
    Vinyl vinyl;
    Millis diamantMoveTime = 1s;  ///< Of the tonearm, onto the record or off it.

    Touchboard touchboard;
    Millis shakeTimer = 5s;  ///< Between two wobbles of the joker buttons.
    Millis shakeSpeed = 50ms;
    Millis decorsAppearDelay = 200ms;
    Millis decorsAppearTime = 300ms;
    Millis bgRotationTime = 15s;
    Millis jokerPopupFadeTime = 200ms;

    Millis sceneTransitionTime = 400ms;
    Millis categoryTransitionTime = 300ms;
    Millis swipeTime = 200ms;
    double swipeMinDistance = 50;
    double swipeLength = 200;
    double swipeScale = 1;     ///< How far the card moves for each unit that the finger does.
    Millis autoMoveTime = 4s;  ///< Between two pages of the carousel.
    Millis longLoadingTimer = 12s;
    Millis wiggleDanceTime = 2s;
    Millis wiggleTransitionTime = 200ms;
};

}  // namespace game
