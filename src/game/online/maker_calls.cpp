/*
 * Hands path segments to `urlOf`, which percent-encodes and joins them.
 */
#include "game/online/maker_calls.hpp"

#include "engine/core/url.hpp"

namespace game {

std::string UrlParams::path() const {
    return urlOf("", {std::to_string(id), country, lang, uid, std::to_string(device)});
}

std::string makerUrl(std::string_view base, const MakerCall& call, const UrlParams& params) {
    // path() is encoded already, so it is appended as it stands.
    if (call.personal) return urlOf(base, {call.segment}) + "/" + params.path();
    return urlOf(base, {call.segment, std::to_string(params.id), params.country});
}

}  // namespace game
