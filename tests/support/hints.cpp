#include "support/hints.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "desktop/graphics/pixels.hpp"
#include "engine/display/group.hpp"
#include "support/harness.hpp"

namespace support {
namespace {

using engine::Bounds;
using engine::Object;

/// What `drawHintCard` calls the card.
constexpr const char* cardName = "hint_card";

/// The card and what follows it in its group; without a card, the text and what follows it.
std::vector<Object> piecesOf(const engine::Text& hint) {
    const std::vector<Object> children = hint.parent().children();
    auto from = std::ranges::find_if(children, [](const Object& child) { return child.name() == cardName; });
    if (from == children.end()) from = std::ranges::find(children, Object(hint.node()));
    std::vector<Object> pieces;
    std::copy_if(from, children.end(), std::back_inserter(pieces),
                 [](const Object& piece) { return piece.shown(); });
    return pieces;
}

void setVisible(const std::vector<Object>& objects, bool visible) {
    for (const Object& object : objects) object.setVisible(visible);
}

/// The first name up the tree, and where the object lies.
std::string describe(const Object& object) {
    std::string name = "?";
    for (Object at = object; at; at = at.parent()) {
        if (!at.name().empty()) {
            name = at.name();
            break;
        }
    }
    const engine::Point centre = object.bounds().centre();
    return fmt::format("\"{}\" at ({:.0f}, {:.0f})", name, centre.x, centre.y);
}

}  // namespace

std::vector<std::string> hidingFaults(Harness& harness, const engine::Text& hint,
                                      const std::vector<Object>& taught) {
    const std::vector<Object> pieces = piecesOf(hint);
    const std::vector<Object> drawn = harness.display().objects();
    const auto depth = [&](const Object& object) { return std::ranges::find(drawn, object) - drawn.begin(); };

    // A text whose scale has changed is drawn afresh from the next frame on.
    harness.pixels();
    const desktop::Pixels shown = harness.pixels();
    const double scale = shown.width / harness.display().width();

    std::vector<std::string> faults;
    for (const Object& one : taught) {
        // What is lifted above the hint stays in sight.
        std::vector<Object> above;
        std::ranges::copy_if(pieces, std::back_inserter(above),
                             [&](const Object& piece) { return depth(piece) > depth(one); });
        setVisible(above, false);
        const desktop::Pixels bare = above.empty() ? shown : harness.pixels();
        const bool visible = one.visible();
        one.setVisible(false);
        const desktop::Pixels without = harness.pixels();
        one.setVisible(visible);
        setVisible(above, true);

        // Where it draws, with the hint away; and of that, where the hint changes what shows.
        const Bounds area = one.bounds();
        int footprint = 0, hidden = 0;
        for (int y = std::max(0, static_cast<int>(std::floor(area.top * scale)));
             y < std::min(shown.height, static_cast<int>(std::ceil(area.bottom * scale))); ++y) {
            for (int x = std::max(0, static_cast<int>(std::floor(area.left * scale)));
                 x < std::min(shown.width, static_cast<int>(std::ceil(area.right * scale))); ++x) {
                if (bare.at(x, y) == without.at(x, y)) continue;
                ++footprint;
                hidden += shown.at(x, y) != bare.at(x, y);
            }
        }
        if (footprint == 0) {
            faults.push_back(fmt::format("{} shows nothing", describe(one)));
        } else if (hidden > 0) {
            faults.push_back(fmt::format("the hint \"{}\" hides {:.0f}% of {}", hint.text(),
                                         std::ceil(100.0 * hidden / footprint), describe(one)));
        }
    }
    return faults;
}

}  // namespace support
