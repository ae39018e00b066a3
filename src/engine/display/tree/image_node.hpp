/// The node of an image, of a part of one, or of a screen capture.
#pragma once

#include "engine/display/tree/node.hpp"

namespace engine {

class ImageNode : public Node {
public:
    /// `part` is in fractions of the picture's size.
    ImageNode(Tree& tree, Box box, Artwork artwork, std::optional<Bounds> part = std::nullopt);
    ImageNode(Tree& tree, Box box, std::shared_ptr<Picture> capture);

    FileRef file() const { return artwork_ ? artwork_->file() : FileRef(); }

    void paint(Painter& painter, const View& view) override;
    bool opaque(Painter& painter) override;
    void prepare(Painter& painter, const View& view) override;

private:
    void release() override;
    const std::shared_ptr<Picture>& picture(const Painter& painter);

    std::optional<Artwork> artwork_;
    std::optional<Bounds> part_;
    std::shared_ptr<Picture> capture_;
};

}  // namespace engine
