// The page that the game fetches to learn whether it is online.
#include "desktop/stand_ins/services/routes.hpp"

namespace desktop::services {

ServiceReply probe(const Call& call) {
    if (!call.is({"probe"})) return notFound();
    return {.body = "online\n", .contentType = "text/plain"};
}

}  // namespace desktop::services
