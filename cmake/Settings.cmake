# The build settings, and the library `game_settings`: the one file that a change to any of them recompiles.
# Addresses under services.localhost are answered by the local services; the ids and keys are made up.

set(services http://services.localhost)

option(PELLORA_DEBUG "Turn on the game's debug behaviour" OFF)

set(PELLORA_CATALOGUE_URL ${services}/catalogue/api/ CACHE STRING "The catalogue service, ending in /api/")
set(PELLORA_REPORTING_URL ${services}/reporting/api/report_time/
    CACHE STRING "The reporting service, ending in api/report_time/")
set(PELLORA_MAKER_URL ${services}/maker/analytics/api/
    CACHE STRING "The maker's web service, ending in /analytics/api/")
set(PELLORA_AB_URL ${services}/abtesting/www/web
    CACHE STRING "The A/B testing service, ending in /abtesting/www/web")
set(PELLORA_AB_PROJECT_KEY 00000000000000000000000000000000000000ab
    CACHE STRING "The A/B testing project's key: 40 hexadecimal digits")
set(PELLORA_PROBE_URL ${services}/probe/ CACHE STRING "A page that answers whenever the device is online")
set(PELLORA_SPEED_TEST_URL ${services}/speed-tests/500ko.jpg CACHE STRING "A file of 500 KB")

# These are opened or shared outside the game.
set(PELLORA_SUPPORT_ADDRESS support@pellora.example CACHE STRING "Where feedback is mailed")
set(PELLORA_MAKER_SITE_URL ${services}/pages CACHE STRING "The maker's site, without a final /")
set(PELLORA_MAKER_SOCIAL_PAGE_URL ${services}/pages/social
    CACHE STRING "The maker's page on the social network")
set(PELLORA_APP_STORE_URL "${services}/pages/app/pellora/id000000001?l=fr&ls=1&mt=8"
    CACHE STRING "The game's App Store page")
set(PELLORA_PLAY_STORE_URL "${services}/pages/store/apps/details?id=example.pellora"
    CACHE STRING "The game's Google Play page")
set(PELLORA_AMAZON_STORE_URL "${services}/pages/gp/mas/dl/android?p=example.pellora"
    CACHE STRING "The game's Amazon store page")

set(PELLORA_APP_STORE_ID 000000001 CACHE STRING "The game's App Store id")
set(PELLORA_SOCIAL_APP_ID 000000000000001 CACHE STRING "The game's id on the social network")

set(PELLORA_APPLE_ANALYTICS_GAME_KEY 00000000000000000000000000000001 CACHE STRING "32 hexadecimal digits")
set(PELLORA_APPLE_ANALYTICS_SECRET_KEY 0000000000000000000000000000000000000001
    CACHE STRING "40 hexadecimal digits")
set(PELLORA_ANDROID_ANALYTICS_GAME_KEY 00000000000000000000000000000002 CACHE STRING "32 hexadecimal digits")
set(PELLORA_ANDROID_ANALYTICS_SECRET_KEY 0000000000000000000000000000000000000002
    CACHE STRING "40 hexadecimal digits")

set(PELLORA_APPLE_VIDEO_APP_ID 000000000000000000000001 CACHE STRING "Rewarded video: 24 hexadecimal digits")
set(PELLORA_ANDROID_VIDEO_APP_ID 000000000000000000000002 CACHE STRING "Rewarded video: 24 hexadecimal digits")
set(PELLORA_AMAZON_VIDEO_APP_ID 000000000000000000000003 CACHE STRING "Rewarded video: 24 hexadecimal digits")
set(PELLORA_INTERSTITIAL_UNIT_ID sample-unit-0000000000000000/0000000001
    CACHE STRING "The interstitial network's unit id")
set(PELLORA_ALT_INTERSTITIAL_PUBLISHER_KEY 00000000-0000-0000-0000-000000000001
    CACHE STRING "The second interstitial network's publisher key: a UUID")

set(PELLORA_APPLE_SCRATCH_ACHIEVEMENT first_scratch CACHE STRING "The first scratch's achievement id")
set(PELLORA_ANDROID_SCRATCH_ACHIEVEMENT first_scratch CACHE STRING "The first scratch's achievement id")

unset(services)

configure_file(${CMAKE_CURRENT_LIST_DIR}/build_settings.cpp.in generated/build_settings.cpp @ONLY)
add_library(game_settings STATIC ${PROJECT_BINARY_DIR}/generated/build_settings.cpp)
target_include_directories(game_settings PRIVATE ${PROJECT_SOURCE_DIR}/src)
