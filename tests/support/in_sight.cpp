#include "support/in_sight.hpp"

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

/// Told apart by more than the last bit or two, which a draw in another order may round otherwise.
bool differs(engine::Color one, engine::Color other) {
    constexpr double noise = 3.0 / 255;
    return std::abs(one.r - other.r) > noise || std::abs(one.g - other.g) > noise ||
           std::abs(one.b - other.b) > noise || std::abs(one.a - other.a) > noise;
}

/// How much of an object shows, and how much of that the covers hide.
struct Share {
    int shown = 0;
    int hidden = 0;
};

/// Counts pixels: where the object draws with the covers away, and where the covers change that. A cover
/// drawn under the object, which is lifted above it, hides none of it.
Share shareOf(Harness& harness, const desktop::Pixels& shown, const Object& object,
              const std::vector<Object>& covers) {
    const std::vector<Object> drawn = harness.display().objects();
    const auto depth = [&](const Object& piece) { return std::ranges::find(drawn, piece) - drawn.begin(); };
    std::vector<Object> above;
    std::ranges::copy_if(covers, std::back_inserter(above),
                         [&](const Object& cover) { return depth(cover) > depth(object); });

    setVisible(above, false);
    const desktop::Pixels bare = above.empty() ? shown : harness.pixels();
    const bool visible = object.visible();
    object.setVisible(false);
    const desktop::Pixels without = harness.pixels();
    object.setVisible(visible);
    setVisible(above, true);

    const double scale = shown.width / harness.display().width();
    const Bounds area = object.bounds();
    Share share;
    for (int y = std::max(0, static_cast<int>(std::floor(area.top * scale)));
         y < std::min(shown.height, static_cast<int>(std::ceil(area.bottom * scale))); ++y) {
        for (int x = std::max(0, static_cast<int>(std::floor(area.left * scale)));
             x < std::min(shown.width, static_cast<int>(std::ceil(area.right * scale))); ++x) {
            // Even a rim that only rounds otherwise shows the object, which may lie under a tile of its own.
            if (bare.at(x, y) == without.at(x, y)) continue;
            ++share.shown;
            share.hidden += differs(shown.at(x, y), bare.at(x, y)) ? 1 : 0;
        }
    }
    return share;
}

/// The screen as the player sees it.
desktop::Pixels settled(Harness& harness) {
    // A text whose scale has changed is drawn afresh from the next frame on.
    harness.pixels();
    return harness.pixels();
}

int percent(const Share& share) {
    return static_cast<int>(std::ceil(100.0 * share.hidden / share.shown));
}

}  // namespace

std::vector<std::string> hidingFaults(Harness& harness, const engine::Text& hint,
                                      const std::vector<Object>& taught) {
    const std::vector<Object> pieces = piecesOf(hint);
    const desktop::Pixels shown = settled(harness);
    std::vector<std::string> faults;
    for (const Object& one : taught) {
        const Share share = shareOf(harness, shown, one, pieces);
        if (share.shown == 0) {
            faults.push_back(fmt::format("{} shows nothing", describe(one)));
        } else if (share.hidden > 0) {
            faults.push_back(
                fmt::format("the hint \"{}\" hides {}% of {}", hint.text(), percent(share), describe(one)));
        }
    }
    return faults;
}

std::vector<std::string> cuttingFaults(Harness& harness, const Object& card,
                                       const std::vector<Object>& parts) {
    const desktop::Pixels shown = settled(harness);
    std::vector<std::string> faults;
    for (const Object& part : parts) {
        const Share share = shareOf(harness, shown, part, {card});
        if (share.hidden > 0 && share.hidden < share.shown) {
            faults.push_back(fmt::format("{} hides {}% of {}, and the rest peeks out", describe(card),
                                         percent(share), describe(part)));
        }
    }
    return faults;
}

}  // namespace support
