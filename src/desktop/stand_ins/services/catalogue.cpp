// The playlists, their songs, and the excerpts and pictures that they name. Every country gets the same.
#include "desktop/stand_ins/services/routes.hpp"

namespace desktop::services {

ServiceReply catalogue(const Call& call) {
    if (call.startsWith({"catalogue", "files"})) return fileReply(call.files, call.path);
    if (call.startsWith({"catalogue", "api", "get_categories"})) {
        return fileReply(call.files, {"catalogue", "categories.json"});
    }
    if (call.startsWith({"catalogue", "api", "get_songs", "*"})) {
        return fileReply(call.files, {"catalogue", "songs", call.path[3] + ".json"});
    }
    return notFound();
}

}  // namespace desktop::services
