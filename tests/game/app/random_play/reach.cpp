/*
 * Works out which objects a finger could hit, judging each by its centre point. It walks from the
 * topmost object down and collects those that swallow input as covers for everything below.
 */
#include "reach.hpp"

#include <algorithm>
#include <ranges>

#include "engine/display/tree/node.hpp"

namespace random_play {

using engine::Object;

std::vector<Object> withinReach(const engine::Display& display) {
    const engine::Bounds screen{0, 0, display.width(), display.height()};
    const std::vector<Object> objects = display.objects();
    std::vector<Object> reached;
    std::vector<Object> covers;
    for (const Object& object : objects | std::views::reverse) {
        if (!object.shown()) continue;
        const engine::Point centre = object.bounds().centre();
        const auto hides = [&](const Object& cover) {
            // A cover does not hide its own ancestors, or a popup's group would count as out of
            // reach because of the dimmer inside it. Objects above the cover were visited before
            // it was added.
            return cover.bounds().contains(centre) && !cover.node()->isWithin(*object.node());
        };
        if (screen.contains(centre) && std::ranges::none_of(covers, hides)) reached.push_back(object);
        if (object.node()->input.swallows) covers.push_back(object);
    }
    return reached;
}

std::vector<Object> controlsWithinReach(const engine::Display& display) {
    std::vector<Object> controls = withinReach(display);
    std::erase_if(controls, [](const Object& object) {
        const engine::InputListeners& input = object.node()->input;
        return input.touch.empty() && input.tap.empty();
    });
    return controls;
}

}  // namespace random_play
