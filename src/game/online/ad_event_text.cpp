/*
 * Turns an ad event or a mediation event into a one-object JSON text for the log, using the
 * event's enum value as an index into a list of names.
 */
#include "game/online/ad_event_text.hpp"

#include <array>

#include "engine/core/json.hpp"

namespace game {

std::string describe(const AdEvent& event) {
    // Must keep the order of the enumerators, since the lookup is by value: 0 gives "loaded", and
    // `at` throws for 4 or more.
    static constexpr std::array phases{"loaded", "adStart", "adEnd", "failed"};
    return Json::object({{"phase", phases.at(static_cast<std::size_t>(event.type))},
                         {"isError", event.type == AdEvent::Type::Error},
                         {"response", event.response}})
        .dump();
}

std::string describe(const MediationEvent& event) {
    static constexpr std::array types{"haveAd", "noAds", "showingEmpty", "pauseForAd", "resumeAfterAd"};
    return Json::object(
               {{"type", types.at(static_cast<std::size_t>(event.type))}, {"placement", event.placement}})
        .dump();
}

}  // namespace game
