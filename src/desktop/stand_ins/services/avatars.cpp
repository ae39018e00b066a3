// The pictures of the stand-in social network's friends.
#include "desktop/stand_ins/services/routes.hpp"

namespace desktop::services {

ServiceReply avatars(const Call& call) {
    return call.is({"social", "avatars", "*"}) ? fileReply(call.files, call.path) : notFound();
}

}  // namespace desktop::services
