// The playlists, named in the language of the country that asks, their songs, and the excerpts and pictures
// that they name.
#include <algorithm>
#include <array>

#include "desktop/stand_ins/services/routes.hpp"

namespace desktop::services {
namespace {

/// Their codes are those of their languages. Each other country gets the English names.
constexpr std::array<std::string_view, 3> countriesWithTheirOwnLanguage{"fr", "de", "ru"};

std::string languageOf(const std::string& country) {
    return std::ranges::find(countriesWithTheirOwnLanguage, country) == countriesWithTheirOwnLanguage.end()
               ? "en"
               : country;
}

}  // namespace

ServiceReply catalogue(const Call& call) {
    if (call.startsWith({"catalogue", "files"})) return fileReply(call.files, call.path);
    if (call.startsWith({"catalogue", "api", "get_categories"})) {
        return fileReply(call.files, {"catalogue", "categories_" + languageOf(call.code(3)) + ".json"});
    }
    if (call.startsWith({"catalogue", "api", "get_songs", "*"})) {
        return fileReply(call.files, {"catalogue", "songs", call.path[3] + ".json"});
    }
    return notFound();
}

}  // namespace desktop::services
