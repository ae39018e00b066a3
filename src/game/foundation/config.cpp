/*
 * Sets the parts of the configuration that depend on the build settings and the device; the other
 * fields keep the defaults of their declarations.
 */
#include "game/foundation/config.hpp"

#include "engine/device/device_info.hpp"
#include "game/foundation/display_config.hpp"

namespace game {
namespace {

constexpr int appleAppId = 15;
constexpr int debugAppId = 999;

}  // namespace

Config::Config(const Settings& build, const DeviceInfo& device)
    : settings(build),
      firstSong(build.firstSong),
      reportingUrl(build.reportingUrl),
      briskoApi(build.makerUrl),
      songs{.baseUrl = build.catalogueUrl},
      apple(isApple(device)),
      android(!apple),
      amazon(android && device.targetStore == "amazon"),
      simulator(device.simulator),
      debug(build.debug) {
    if (apple) app_id = appleAppId;
    // Debug comes last and so wins: an Apple debug build gets 999, not 15.
    if (debug) app_id = debugAppId;
}

}  // namespace game
