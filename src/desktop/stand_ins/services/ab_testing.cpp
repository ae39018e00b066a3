// The A/B testing service: it enrols every device and runs no experiment.
#include "desktop/stand_ins/services/routes.hpp"
#include "engine/core/json.hpp"

#include <functional>

#include <fmt/format.h>

namespace desktop::services {
namespace {

using engine::Json;

/// The same device always gets the same token, so nothing has to be remembered between runs.
ServiceReply enrol(const ServiceRequest& request) {
    if (request.header("x-project-key").empty()) return errorReply(401, "no project key");
    // A body that is not JSON is replaced by an empty value, and so is refused like one without
    // the field.
    const auto device = Json::parse(request.body).value_or(Json())["device_id"].text();
    if (!device) return errorReply(400, "no device id");
    const std::string token = fmt::format("sample{:016x}", std::hash<std::string>{}(*device));
    return jsonReply(
        Json::object({{"user", Json::object({{"apiToken", token}})}, {"experiments", Json::array()}}));
}

// The events are counted for the reply and not kept.
ServiceReply takeEvents(const ServiceRequest& request) {
    const Json body = Json::parse(request.body).value_or(Json());
    if (!body["events"].isArray()) return errorReply(400, "no events");
    return jsonReply(Json::object({{"received", body["events"].items().size()}}));
}

}  // namespace

ServiceReply abTesting(const Call& call) {
    if (!call.startsWith({"abtesting", "www", "web", "api"})) return notFound();
    // The routes below are matched without the four leading parts, so
    // "abtesting/www/web/api/experiments/x" becomes "experiments/x" and `path[1]` is "x". The
    // check above has to come first, as a shorter path has no fourth part to skip.
    const Call api{call.request, call.files, {call.path.begin() + 4, call.path.end()}};
    const bool post = call.request.method == "POST";

    // Enrolling comes before the token check, since this is where a device gets its token.
    if (post && api.is({"token"})) return enrol(call.request);
    // Any token that is not empty will do; it is not compared with those given out.
    if (call.request.query("api_token").empty()) return errorReply(401, "no token");
    if (!post && api.is({"experiments"})) return jsonReply(Json::object({{"experiments", Json::array()}}));
    // Any experiment name is confirmed and sent back, though none is ever listed.
    if (post && api.is({"experiments", "*"})) return jsonReply(Json::object({{"activated", api.path[1]}}));
    if (post && api.is({"events"})) return takeEvents(call.request);
    return notFound();
}

}  // namespace desktop::services
