/*
 * Decodes the service's list of experiments and matches attribute names to a scene and an element.
 * Malformed entries, goals and attributes are passed over one by one, so one bad item does not
 * cost the others.
 */
#include "game/online/ab_experiment.hpp"

namespace game {

std::vector<ABExperiment> readExperiments(const Json& list) {
    std::vector<ABExperiment> experiments;
    for (const Json& entry : list.items()) {
        const auto name = entry["name"].text();
        if (!name) continue;
        ABExperiment experiment{.name = *name, .active = entry["active"].boolean().value_or(false)};
        for (const Json& goal : entry["goals"].items()) {
            if (const auto text = goal.text()) experiment.goals.push_back(*text);
        }
        for (const Json& attribute : entry["attributes"].items()) {
            if (const auto text = attribute["name"].text()) {
                experiment.attributes.push_back({*text, attribute["value"], attribute["type"].text()});
            }
        }
        experiments.push_back(std::move(experiment));
    }
    return experiments;
}

std::optional<std::string> attributeKey(std::string_view name, std::string_view scene,
                                        std::string_view element) {
    for (const std::string_view part : {scene, element}) {
        // Cuts at the first "_" each time: for scene "menu" and element "play",
        // "menu_play_font_size" gives "font_size", and "menu_play" gives nothing. A scene or
        // element that itself contains "_" therefore never matches.
        const auto end = name.find('_');
        if (end == std::string_view::npos || name.substr(0, end) != part) return std::nullopt;
        name.remove_prefix(end + 1);
    }
    return std::string(name);
}

}  // namespace game
