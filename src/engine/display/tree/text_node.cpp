/*
 * Keeps a text laid out and paints it line by line from pictures of lettering. Changes to the
 * text, font size or box lead to `layOut`, which also gives the node a new revision. `paint`
 * chooses one raster scale for all lines, skips those out of sight and places each picture by its
 * baseline.
 */
#include "engine/display/tree/text_node.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/display/tree/meshes.hpp"
#include "engine/display/tree/painter.hpp"
#include "engine/display/tree/tree.hpp"

namespace engine {

namespace {

/// How far accents and tails may reach beyond a line, in line heights.
constexpr double overhang = 0.25;

bool nearlyEqual(double a, double b) {
    return std::abs(a - b) < 1e-6;
}

// The share of the spare width that goes to the left of a line.
double shareBefore(Align align) {
    if (align == Align::Left) return 0;
    return align == Align::Centre ? 0.5 : 1;
}

}  // namespace

TextNode::TextNode(Tree& tree, TextOptions options)
    : Node(tree, {options.x, options.y, options.w, options.h}), options_(std::move(options)) {
    // The colour lives in the look, from where `paintLine` takes it.
    Look coloured = look();
    coloured.fill = options_.color;
    restyle(coloured);
    layOut();
}

void TextNode::setText(std::string text) {
    if (text == options_.text) return;
    options_.text = std::move(text);
    layOut();
}

void TextNode::setFontSize(double size) {
    if (size == options_.fontSize) return;
    options_.fontSize = size;
    layOut();
}

void TextNode::resized() {
    // The new size becomes the box to fit, so the text wraps or shrinks to it.
    options_.w = look().size.w;
    options_.h = look().size.h;
    layOut();
}

void TextNode::release() {
    options_ = {};
    layout_ = {};
}

void TextNode::layOut() {
    layout_ = layOutText(tree().renderer, options_);
    changed();
}

Bounds TextNode::extent() const {
    const double margin = 2 * overhang * layout_.lineHeight;
    return centredBounds({layout_.size.w + margin, std::max(layout_.size.h, layout_.linesHeight()) + margin});
}

void TextNode::paint(Painter& painter, const View& view) {
    const double scale = rasterScale(painter, std::max(view.toPixels.xScale(), view.toPixels.yScale()));
    const Bounds reach = extent();
    const double margin = overhang * layout_.lineHeight;
    // The block of lines is centred on the origin: three lines of 20 start at -30.
    double top = -layout_.linesHeight() / 2;
    for (const auto& line : layout_.lines) {
        const Bounds strip{reach.left, top - margin, reach.right, top + layout_.lineHeight + margin};
        if (line.width > 0 && painter.inSight(view.toPixels.apply(strip))) {
            paintLine(painter, view, line, top + layout_.ascent, scale);
        }
        top += layout_.lineHeight;
    }
}

/// While the text grows or shrinks, a few sizes stand in for all the others; at rest it gets its own.
double TextNode::rasterScale(Painter& painter, double pixelScale) {
    // Zero means never painted, so a first paint counts as resting.
    const double before = std::exchange(lastPixelScale_, pixelScale);
    const bool resting = before == 0 || nearlyEqual(before, pixelScale);
    if (resting || nearlyEqual(pixelScale, painter.windowScale()) || !painter.drawAgainSoon()) {
        return pixelScale;
    }
    constexpr double stretchAllowed = 1.1;
    // Sizes go by doublings of the window scale, and a picture may be enlarged by up to a tenth.
    // At a window scale of 2 and a pixel scale of 4.2, log2(2.1 / 1.1) is about 0.93, which rounds
    // up to 1 and gives 4. The floor of -2 stops at a quarter of the window scale.
    const double doublings = std::ceil(std::log2(pixelScale / painter.windowScale() / stretchAllowed));
    return painter.windowScale() * std::exp2(std::max(doublings, -2.0));
}

void TextNode::paintLine(Painter& painter, const View& view, const TextLayout::Line& line, double baseline,
                         double scale) const {
    const double longestSide = std::max(line.width, layout_.lineHeight) + layout_.lineHeight;
    // Keeps the picture within the renderer's limit, with a line height to spare for overhang; a
    // very long line is drawn enlarged instead.
    scale = std::min(scale, Renderer::maxPictureSide / longestSide);
    const Lettering lettering = tree().renderer.letter(line.text, options_.font, layout_.fontSize * scale);
    if (!lettering.picture) return;

    const Size pixels = lettering.picture->size();
    // Picture pixels over scale are content units. A picture 120 units wide in a layout of 200,
    // centred, starts 40 from the left.
    const double left = box().left + shareBefore(options_.align) * (layout_.size.w - pixels.w / scale);
    Transform toPixels = view.toPixels * Transform::of({left, baseline}, 0, 1 / scale, 1 / scale);
    // At one picture pixel to a screen pixel, a fractional origin would blur the letters.
    if (toPixels.upright() && nearlyEqual(toPixels.xScale(), 1)) {
        toPixels.origin = {snapped(toPixels.origin.x), snapped(toPixels.origin.y)};
    }
    const Bounds place{0, -lettering.baseline, pixels.w, pixels.h - lettering.baseline};
    painter.draw(quad(place, toPixels), painter.paintFor(lettering.picture, look().fill, view));
}

}  // namespace engine
