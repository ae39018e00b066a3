/*
 * Layers JSON over the virtual read and write; a missing file, malformed text and a stored null
 * all read as null.
 */
#include "engine/device/files.hpp"

namespace engine {

Json Files::readJson(const FileRef& file) const {
    const auto content = read(file);
    return content ? Json::parse(*content).value_or(Json()) : Json();
}

bool Files::writeJson(const FileRef& file, const Json& json, Access access) {
    return write(file, json.dump(), access);
}

}  // namespace engine
