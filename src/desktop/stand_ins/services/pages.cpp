// A small page in the place of any store or maker page.
#include "desktop/stand_ins/services/routes.hpp"
#include "engine/device/file_ref.hpp"

#include <fmt/format.h>

namespace desktop::services {

ServiceReply pages(const Call& call) {
    // A plain name needs no escaping.
    const std::string& name = call.path.back();
    if (!engine::isPlainName(name)) return notFound();
    return {
        .body = fmt::format("<!doctype html>\n<meta charset=\"utf-8\">\n<title>{0}</title>\n<h1>{0}</h1>\n"
                            "<p>A sample page from Pellora's local services.</p>\n",
                            name),
        .contentType = "text/html; charset=utf-8"};
}

}  // namespace desktop::services
