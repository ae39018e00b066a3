/// Works out what of the tree is in sight, and draws that.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/display/tree/node.hpp"

namespace engine {

/// One node in sight. Two equal lists of these give the same picture.
struct DrawItem {
    Node* node = nullptr;
    std::uint64_t revision = 0;
    View view;
    Bounds clip;
    bool layered = false;  ///< It is painted apart first, children and all, to be masked.

    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

using DrawList = std::vector<DrawItem>;

/// Serves for one frame or one capture.
class Painter {
public:
    enum class Purpose { Frame, Still };

    Painter(Tree& tree, double windowScale, Purpose purpose);

    /// Back to front, without what is hidden, outside `area` or under something opaque that fills it.
    DrawList survey(Node& root, const Transform& toPixels, Bounds area);
    void paint(const DrawList& items);

    bool wantsAnotherFrame() const { return wantsAnotherFrame_; }
    const std::vector<FileRef>& failures() const { return failures_; }

    // For the nodes.

    /// Pixels to a content unit.
    double windowScale() const { return windowScale_; }
    bool unscaled(const View& view) const;
    bool inSight(Bounds pixels) const;
    /// For `Renderer::prepare`.
    double shrinkToPrepare(const Picture& picture, Size size, const Transform& toPixels) const;
    static Paint paintFor(std::shared_ptr<Picture> picture, Color fill, const View& view);
    /// `source` is reported if its picture does not decode.
    void draw(const Mesh& mesh, const Paint& paint, Artwork* source = nullptr);
    /// Asks for a frame in which to improve on this one. False when what is drawn now is there to stay.
    bool drawAgainSoon();

private:
    void collect(Node& node, const View& parentView, Bounds clip, DrawList& items);
    void prepare(Node& node, const View& parentView);
    void collectContents(Node& node, const View& view, Bounds clip, DrawList& items);
    /// False when nothing of the node can be seen.
    bool refreshLayer(Node& node, const Transform& toPixels);
    void paintLayered(const DrawItem& item);
    void fillLayer(Node& node, Bounds region, Size pixels);
    void setClip(Bounds clip);

    Tree& tree_;
    double windowScale_;
    Purpose purpose_;
    Bounds clip_;
    bool wantsAnotherFrame_ = false;
    bool inSight_ = false;
    std::vector<FileRef> failures_;
};

/// For `Paint::shrink`, of a picture stretched over `size`.
double shrinkOf(const Picture& picture, Size size, const Transform& toPixels);

}  // namespace engine
