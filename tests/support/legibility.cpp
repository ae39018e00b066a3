#include "support/legibility.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/device/files.hpp"
#include "engine/display/tree/group_node.hpp"
#include "engine/display/tree/text_node.hpp"
#include "support/harness.hpp"

namespace support {

using engine::Align;
using engine::Bounds;
using engine::Object;
using engine::TextNode;

namespace {

/// A text may be set smaller than this on purpose, but may not shrink below it.
constexpr double readableSize = 11;
/// The empty part of a line above its capitals and below its tails, in line heights.
constexpr double leading = 0.15;
/// Tap zones are all but transparent.
constexpr double faintest = 0.1;
constexpr std::size_t slicePieces = 9;

struct Writing {
    std::string text;
    double askedSize;
    double drawnSize;
    Bounds ink;
    Object ground;  ///< The topmost picture or shape under its middle.
};

bool holds(const Bounds& outer, const Bounds& inner) {
    return outer.contains({inner.left, inner.top}) && outer.contains({inner.right, inner.bottom});
}

bool meet(const Bounds& a, const Bounds& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

/// Around the letters, where the object's own bounds are those of its box.
Bounds inkOf(const Object& text, const TextNode& node) {
    const engine::TextLayout& layout = node.layout();
    const Bounds box = text.bounds();
    const double scale = box.width() / layout.size.w;
    const double width = scale * std::ranges::max(layout.lines, {}, &engine::TextLayout::Line::width).width;
    const double height = scale * (layout.linesHeight() - 2 * leading * layout.lineHeight);

    double left = box.centre().x - width / 2;
    if (node.options().align == Align::Left) left = box.left;
    if (node.options().align == Align::Right) left = box.right - width;
    return {left, box.centre().y - height / 2, left + width, box.centre().y + height / 2};
}

bool canBeGround(const Object& object) {
    const bool group = dynamic_cast<const engine::GroupNode*>(object.node().get()) != nullptr;
    return !group && !engine::Text::from(object) && object.alpha() * object.fill().a > faintest;
}

/// The nine pieces of a stretched panel count as one.
Object wholeOf(const Object& ground) {
    const auto pieces = ground.parent().children();
    const auto isPiece = [&](const Object& piece) {
        return engine::Image::from(piece) &&
               engine::Image::from(piece).file() == engine::Image::from(ground).file();
    };
    return pieces.size() == slicePieces && std::ranges::all_of(pieces, isPiece) ? ground.parent() : ground;
}

std::vector<Writing> writingsOn(const engine::Display& display, const Bounds& screen) {
    std::vector<Writing> writings;
    std::vector<Object> grounds;
    for (const Object& object : display.objects()) {
        if (!object.shown()) continue;
        if (canBeGround(object)) grounds.push_back(object);
        const auto* node = dynamic_cast<const TextNode*>(object.node().get());
        if (node == nullptr || node->options().text.empty()) continue;

        const Bounds ink = inkOf(object, *node);
        if (!meet(ink, screen)) continue;
        const auto ground = std::find_if(grounds.rbegin(), grounds.rend(), [&](const Object& below) {
            return below.bounds().contains(ink.centre());
        });
        writings.push_back({node->options().text, node->options().fontSize, node->layout().fontSize, ink,
                            ground == grounds.rend() ? Object() : wholeOf(*ground)});
    }
    return writings;
}

}  // namespace

std::vector<std::string> legibilityFaults(Harness& harness) {
    const Bounds screen{0, 0, harness.display().width(), harness.display().height()};
    const engine::Json strings = harness.files().readJson("data/strings_en.json");
    const std::vector<Writing> writings = writingsOn(harness.display(), screen);

    std::vector<std::string> faults;
    for (const Writing& one : writings) {
        const auto check = [&](bool sound, std::string_view fault) {
            if (!sound) faults.push_back(fmt::format("\"{}\" {}", one.text, fault));
        };
        check(strings[one.text].isNull(), "is a string key");
        check(one.text.find("%d") == std::string::npos && one.text.find("%s") == std::string::npos,
              "has an unfilled blank");
        check(one.drawnSize >= std::min(one.askedSize, readableSize),
              fmt::format("has shrunk to {:.1f}", one.drawnSize));
        check(holds(screen, one.ink), "leaves the screen");
        check(!one.ground || holds(one.ground.bounds(), one.ink),
              fmt::format("reaches beyond its ground \"{}\"", one.ground.name()));
        for (const Writing& other : writings) {
            if (&one < &other && one.ground == other.ground)
                check(!meet(one.ink, other.ink), fmt::format("runs into \"{}\"", other.text));
        }
    }
    return faults;
}

int linesOf(const engine::Text& text) {
    return static_cast<int>(dynamic_cast<const TextNode&>(*text.node()).layout().lines.size());
}

}  // namespace support
