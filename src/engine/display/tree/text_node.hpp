/// The node of a text.
#pragma once

#include "engine/display/tree/node.hpp"
#include "engine/display/tree/text_layout.hpp"

namespace engine {

class TextNode : public Node {
public:
    TextNode(Tree& tree, TextOptions options);

    const TextOptions& options() const { return options_; }
    const TextLayout& layout() const { return layout_; }
    void setText(std::string text);
    void setFontSize(double size);

    // The measured size, which may differ from `look().size` when the options leave width or
    // height open.
    Bounds box() const override { return centredBounds(layout_.size); }
    Bounds extent() const override;
    void paint(Painter& painter, const View& view) override;

private:
    void resized() override;
    void release() override;
    void layOut();
    double rasterScale(Painter& painter, double pixelScale);
    void paintLine(Painter& painter, const View& view, const TextLayout::Line& line, double baseline,
                   double scale) const;

    // What was asked for. A change here must be followed by `layOut`, or `layout_` goes stale.
    TextOptions options_;
    TextLayout layout_;
    // The scale at the previous paint, by which `rasterScale` tells growing or shrinking from
    // rest.
    double lastPixelScale_ = 0;
};

}  // namespace engine
