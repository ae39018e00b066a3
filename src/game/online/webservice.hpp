/// Fetches a reply into its file once a probe has shown that the device is online.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "engine/device/web.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

struct Foundation;

/// A reply of at most this many bytes, such as "[]", says nothing and never replaces the one before it.
inline constexpr std::size_t emptyReplyBytes = 3;

using WebserviceCallback = std::function<void(const WebReply& event, bool ok)>;

/// `callback` does not run when the probe fails.
void webservice(const Foundation& kit, const Owner& owner, FileRef file, std::string address,
                WebserviceCallback callback);

}  // namespace game
