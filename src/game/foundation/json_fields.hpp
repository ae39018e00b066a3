/// Moves plain fields between a struct and a JSON object, so that a record lists its keys only once.
#pragma once

#include <optional>
#include <string>

#include "engine/core/json.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

/// Called with each key and field. A value that is absent or of the wrong type leaves the field as it is.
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
