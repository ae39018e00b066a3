/// An experiment that the A/B testing service has assigned to this device.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

struct ABExperiment {
    struct Attribute {
        std::string name;  ///< Scene, element and key, joined by "_".
        Json value;        ///< Of whatever kind `type` says.
        std::optional<std::string> type;
    };

    std::string name;
    bool active = false;
    std::vector<std::string> goals;
    std::vector<Attribute> attributes;
};

/// Skips what has no name.
std::vector<ABExperiment> readExperiments(const Json& list);

/// What follows the second "_" of an attribute's name, if what comes before is this scene and element.
std::optional<std::string> attributeKey(std::string_view name, std::string_view scene,
                                        std::string_view element);

}  // namespace game
