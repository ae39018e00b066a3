#include "game/online/brisko_api.hpp"

#include "game/foundation/foundation.hpp"

namespace game {

void BriskoApi::call(const Owner& owner, const MakerCall& what, WebserviceCallback callback) const {
    if (!callback) {
        callback = [&log = game_.log, name = what.name](const WebReply&, bool ok) {
            if (!ok) log.print(fmt::format("Network error {}", name));
        };
    }
    const std::string address = makerUrl(game_.config.briskoApi, what, params());
    game_.log("BRISKO", "Url: " + address);
    webservice(game_, owner, what.file(), address, std::move(callback));
}

UrlParams BriskoApi::params() const {
    const Profile& profile = game_.profile;
    return {game_.config.app_id, profile.country, profile.lang, profile.uid.value_or("1"), profile.device};
}

}  // namespace game
