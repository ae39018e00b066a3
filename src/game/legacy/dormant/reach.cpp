/*
 * Answers `isConnected` with a blocking request to the configured probe address, not to
 * `hostname_`, which is only kept for its getter.
 */
#include "game/legacy/dormant/reach.hpp"

#include "engine/device/web.hpp"
#include "game/foundation/foundation.hpp"

namespace game::legacy {

Reach Reach::reachabilityWithHostName(const Foundation& kit, std::string hostname) {
    kit.log.print("Reach 2");
    return {kit, std::move(hostname)};
}

void Reach::startNotifier() const {
    kit_.log.print("Reach 1");
}

void Reach::stopNotifier() const {
    kit_.log.print("Reach 3");
}

bool Reach::isConnected() const {
    kit_.log.print("Reach 4");
    // Any status but 0 counts as online, so a 404 does too.
    return kit_.web.requestBlocking({.url = kit_.config.settings.probeUrl}).status != 0;
}

}  // namespace game::legacy
