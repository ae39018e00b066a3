/// What the readers and writers of records share in their use of JSON.
#pragma once

#include <optional>
#include <string>

#include "engine/core/json.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

/// Text that is not JSON reads as null, in which every key is missing.
inline Json parseOrNull(std::string_view text) {
    return Json::parse(text).value_or(Json());
}

/// A text or a number as a text, and anything else as an empty one.
inline std::string textOf(const Json& value) {
    return value.textOrNumber().value_or("");
}

/// This and `FieldWriter` are called with each key and field, so that a record lists its keys only once.
/// A value that is absent or of the wrong type leaves the field as it is.
struct FieldReader {
    void operator()(const char* key, bool& field) const { field = object[key].boolean().value_or(field); }
    void operator()(const char* key, int& field) const { field = object[key].integer().value_or(field); }
    void operator()(const char* key, double& field) const { field = object[key].number().value_or(field); }
    void operator()(const char* key, std::string& field) const { field = object[key].text().value_or(field); }

    void operator()(const char* key, std::optional<bool>& field) const {
        if (const auto value = object[key].boolean()) field = value;
    }
    void operator()(const char* key, std::optional<std::string>& field) const {
        if (const auto value = object[key].text()) field = value;
    }

    const Json& object;
};

struct FieldWriter {
    void operator()(const char* key, Json field) const { object.set(key, std::move(field)); }

    Json& object;
};

}  // namespace game
