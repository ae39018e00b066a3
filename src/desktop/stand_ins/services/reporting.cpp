// Takes the time spent on a song (country, playlist, song, seconds) and keeps nothing.
#include "desktop/stand_ins/services/routes.hpp"
#include "engine/core/json.hpp"

namespace desktop::services {

ServiceReply reporting(const Call& call) {
    if (!call.is({"reporting", "api", "report_time", "*", "*", "*", "*"})) return notFound();
    return jsonReply(engine::Json::object({{"status", "ok"}}));
}

}  // namespace desktop::services
