/*
 * Turns a request into the reply of the service that its path names. usualReply() cuts the target
 * into decoded segments, wraps them with the request and the files in a Call, and passes it to the
 * function listed under the first segment; an unknown name gets a 404. A service can match the
 * rest of the path with the patterns of Call and build its reply with the helpers at the end.
 */
#include "desktop/stand_ins/services/routes.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>
#include <utility>

#include "engine/core/url.hpp"
#include "engine/device/files.hpp"

namespace desktop::services {
namespace {

using Service = ServiceReply (*)(const Call&);

constexpr auto servicesByName = std::to_array<std::pair<std::string_view, Service>>({
    {"abtesting", abTesting},
    {"catalogue", catalogue},
    {"maker", maker},
    {"pages", pages},
    {"probe", probe},
    {"reporting", reporting},
    {"social", avatars},
    {"speed-tests", speedTest},
});

/// An empty segment in the middle counts (a device may have no country); a final "/" does not.
std::vector<std::string> segmentsOf(const std::string& target) {
    std::istringstream path(target.substr(0, target.find('?')));
    // Drops the leading "/", which would otherwise give an empty first segment.
    path.ignore(1);
    std::vector<std::string> segments;
    for (std::string segment; std::getline(path, segment, '/');) {
        // Decoding comes after the split, so "a%2Fb" stays one segment.
        segments.push_back(engine::percentDecode(segment));
    }
    return segments;
}

std::string contentTypeOf(std::string_view name) {
    if (name.ends_with(".json")) return "application/json";
    if (name.ends_with(".png")) return "image/png";
    if (name.ends_with(".jpg")) return "image/jpeg";
    if (name.ends_with(".mp3")) return "audio/mpeg";
    return "application/octet-stream";
}

}  // namespace

bool Call::is(std::initializer_list<std::string_view> pattern) const {
    return path.size() == pattern.size() && startsWith(pattern);
}

// The length is checked first, because std::equal reads as many segments as the pattern has.
bool Call::startsWith(std::initializer_list<std::string_view> pattern) const {
    return path.size() >= pattern.size() &&
           std::equal(pattern.begin(), pattern.end(), path.begin(),
                      [](auto wanted, const auto& segment) { return wanted == "*" || wanted == segment; });
}

std::string Call::code(std::size_t segment) const {
    if (segment >= path.size()) return {};
    std::string code = path[segment];
    // The unsigned char matters: std::tolower is undefined for negative values other than EOF.
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return std::tolower(c); });
    return code;
}

ServiceReply usualReply(const ServiceRequest& request, const engine::Files& files) {
    const Call call{request, files, segmentsOf(request.target)};
    for (const auto& [name, service] : servicesByName) {
        if (call.startsWith({name})) return service(call);
    }
    return notFound();
}

ServiceReply jsonReply(const engine::Json& json) {
    return {.body = json.dump()};
}

ServiceReply errorReply(int status, std::string_view reason) {
    return {.status = status, .body = engine::Json::object({{"error", std::string(reason)}}).dump()};
}

ServiceReply notFound() {
    return errorReply(404, "not found");
}

ServiceReply fileReply(const engine::Files& files, const std::vector<std::string>& path) {
    std::string name = "stand_ins";
    for (const auto& segment : path) {
        // A decoded segment may hold a "/" of its own, so the test is made here, on the decoded
        // text.
        if (!engine::isPlainName(segment)) return notFound();
        name += "/" + segment;
    }
    auto content = files.read(name);
    if (!content) return notFound();
    return {.body = std::move(*content), .contentType = contentTypeOf(name)};
}

}  // namespace desktop::services
