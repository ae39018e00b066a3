/// The four things that the maker's web service is asked for, and their addresses.
#pragma once

#include <string>
#include <string_view>

#include "engine/device/file_ref.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

struct MakerCall {
    /// Where the latest reply is kept.
    FileRef file() const { return inDocuments(std::string(fileName)); }

    std::string_view name;
    std::string_view segment;
    std::string_view fileName;
    bool personal = true;  ///< Whether the address names the language, the user and the device.
};

namespace maker_calls {
inline constexpr MakerCall zox{"ZOX", "check_for_zox", "qzox"};
inline constexpr MakerCall crossPromo{"CROSSPROMO", "crosspromo", "qpromo"};
inline constexpr MakerCall incentive{"INCENTIVE", "rewarded_dl", "qincent"};
inline constexpr MakerCall prices{"PRICES", "inapp_listing", "qbtns", false};
}  // namespace maker_calls

/// Who is asking.
struct UrlParams {
    /// All five, percent-encoded and joined by "/".
    std::string path() const;

    int id = 0;  ///< The game's `app_id`.
    std::string country;
    std::string lang;
    std::string uid;
    int device = 1;  ///< `phoneCode` or `tabletCode`.
};

std::string makerUrl(std::string_view base, const MakerCall& call, const UrlParams& params);

}  // namespace game
