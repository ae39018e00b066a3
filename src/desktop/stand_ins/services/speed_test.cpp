// The file whose download is timed. Only its size matters.
#include "desktop/stand_ins/services/routes.hpp"

namespace desktop::services {

ServiceReply speedTest(const Call& call) {
    constexpr std::size_t size = std::size_t{500} * 1024;
    if (!call.is({"speed-tests", "500ko.jpg"})) return notFound();
    return {.body = std::string(size, '\0'), .contentType = "application/octet-stream"};
}

}  // namespace desktop::services
