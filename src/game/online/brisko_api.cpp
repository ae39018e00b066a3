/*
 * Builds the address of a web service call from the configuration and the player's profile, logs
 * it and hands it to `webservice`.
 */
#include "game/online/brisko_api.hpp"

#include "game/foundation/foundation.hpp"

namespace game {

void BriskoApi::call(const Owner& owner, const MakerCall& what, WebserviceCallback callback) const {
    if (!callback) {
        // Copies the name, since `what` is only a reference and may be gone when the reply
        // arrives.
        callback = [&log = kit_.log, name = what.name](const WebReply&, bool ok) {
            if (!ok) log.print(fmt::format("Network error {}", name));
        };
    }
    const std::string address = makerUrl(kit_.config.briskoApi, what, params());
    kit_.log("BRISKO", "Url: " + address);
    webservice(kit_, owner, what.file(), address, std::move(callback));
}

UrlParams BriskoApi::params() const {
    const Profile& profile = kit_.profile;
    // A player without a uid is sent as "1".
    return {kit_.config.app_id, profile.country, profile.lang, profile.uid.value_or("1"), profile.device};
}

}  // namespace game
