/// What differs from one build to another: addresses, ids and keys. Set through the PELLORA_* CMake options.
#pragma once

#include <string>

namespace game {

struct Settings {
    struct KeyPair {
        std::string gameKey;
        std::string secretKey;
    };

    bool debug = false;
    std::string firstSong;  ///< The answer of the song shipped with the app.

    std::string catalogueUrl;  ///< Ends in "/api/".
    std::string reportingUrl;  ///< Ends in "api/report_time/".
    std::string makerUrl;      ///< Ends in "/analytics/api/".
    std::string abUrl;         ///< Ends in "/abtesting/www/web".
    std::string abProjectKey;
    std::string probeUrl;  ///< Any page that answers when the device is online.
    std::string speedTestUrl;

    std::string supportAddress;
    std::string makerSiteUrl;  ///< Without a final "/".
    std::string makerSocialPageUrl;
    std::string socialAppId;

    std::string appStoreId;
    std::string appStoreUrl;  ///< The three store pages are complete, with their queries.
    std::string playStoreUrl;
    std::string amazonStoreUrl;

    KeyPair appleAnalytics;
    KeyPair androidAnalytics;

    std::string appleVideoAppId;
    std::string amazonVideoAppId;
    std::string androidVideoAppId;
    std::string interstitialUnitId;
    std::string altInterstitialPublisherKey;

    std::string appleScratchAchievement;
    std::string androidScratchAchievement;
};

Settings buildSettings();

}  // namespace game
