/*
 * Turns the display tree into a flat list of items, back to front, and then draws that list.
 * `survey` walks down from a root, multiplying transforms and alphas and narrowing the clip, and
 * `paint` plays the result through the renderer. A masked node, or a clipped one that is not
 * upright, becomes a single item; its contents go into a cached layer, for which the same
 * collecting and painting run again one level down. Items hold bare node pointers, so a list must
 * be painted while its nodes still exist.
 */
#include "engine/display/tree/painter.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/display/tree/group_node.hpp"
#include "engine/display/tree/meshes.hpp"
#include "engine/display/tree/tree.hpp"

namespace engine {

namespace {

/// Fainter than this rounds to nothing.
constexpr double faintestAlpha = 0.5 / 255;

/// Around what is in sight: what a scroll or a slide is about to bring into it.
Bounds reachOf(Bounds clip) {
    // A clip 400 wide and 800 high grows by 100 on the left and right and by 200 above and below.
    constexpr double share = 0.25;
    const double x = clip.width() * share;
    const double y = clip.height() * share;
    return {clip.left - x, clip.top - y, clip.right + x, clip.bottom + y};
}

// A sliver still gets one pixel. A side beyond the renderer's limit is capped, and the layer is
// then stretched when it is drawn.
double layerSide(double pixels) {
    return std::clamp(snapped(pixels), 1.0, static_cast<double>(Renderer::maxPictureSide));
}

}  // namespace

// Picture pixels per screen pixel, on the axis that has fewer to spare. A picture of 800 by 400
// over a size of 100 by 100 at scale 2 gives min(800 / 200, 400 / 200) = 2.
double shrinkOf(const Picture& picture, Size size, const Transform& toPixels) {
    return std::min(picture.size().w / (size.w * toPixels.xScale()),
                    picture.size().h / (size.h * toPixels.yScale()));
}

Painter::Painter(Tree& tree, double windowScale, Purpose purpose)
    : tree_(tree), windowScale_(windowScale), purpose_(purpose) {}

DrawList Painter::survey(Node& root, const Transform& toPixels, Bounds area) {
    DrawList items;
    collect(root, {toPixels}, area, items);

    // The clip must be the whole area, since an opaque node that an ancestor clips leaves some of
    // what lies below in sight.
    const auto hidesTheRest = [&](const DrawItem& item) {
        return !item.layered && item.view.alpha >= 1 && item.view.toPixels.upright() && item.clip == area &&
               covers(snapped(item.view.toPixels.apply(item.node->box())), area) && item.node->opaque(*this);
    };
    // The search runs from the front, so it finds the topmost cover. With items A, B, C, D and C
    // covering, `base()` points at D and the step back at C, so A and B go and C stays.
    const auto cover = std::find_if(items.rbegin(), items.rend(), hidesTheRest);
    if (cover != items.rend()) items.erase(items.begin(), std::prev(cover.base()));
    return items;
}

void Painter::collect(Node& node, const View& parentView, Bounds clip, DrawList& items) {
    if (node.hidden()) return;
    const Bounds extent = parentView.toPixels.apply(node.extentInParent());
    // The extent is already in the parent's space, so a node out of sight is dropped, children and
    // all, before its own transform is combined. In a frame, one that is close by is prepared
    // first.
    if (isEmpty(intersectionOf(extent, clip))) {
        if (purpose_ == Purpose::Frame && !isEmpty(intersectionOf(extent, reachOf(clip))))
            prepare(node, parentView);
        return;
    }
    const View view{parentView.toPixels * node.toParent(), parentView.alpha * node.placement().alpha};
    // A transform without an inverse, as with a scale of zero, flattens the node to nothing.
    if (view.alpha < faintestAlpha || !view.toPixels.inverse()) return;

    if (node.mask() || (node.look().clipped && !view.toPixels.upright())) {
        // This one item stands for the node and all below it. The clip is not narrowed, because
        // the node's own window is applied when the layer is made.
        items.push_back({&node, node.revision(), view, clip, true});
        return;
    }
    // A clip is an upright rectangle, so it can take over the clipping of upright nodes alone. It
    // is a copy, which leaves the siblings' clip as it was.
    if (node.look().clipped) clip = intersectionOf(clip, snapped(view.toPixels.apply(node.box())));
    collectContents(node, view, clip, items);
}

void Painter::prepare(Node& node, const View& parentView) {
    if (node.hidden()) return;
    const View view{parentView.toPixels * node.toParent(), parentView.alpha};
    if (!view.toPixels.inverse()) return;
    node.prepare(*this, view);
    if (Artwork* mask = node.mask()) {
        const auto& picture = mask->pictureFor(tree_, windowScale_);
        tree_.renderer.prepare(picture,
                               shrinkOf(*picture, mask->size(), view.toPixels * node.maskTransform()));
    }
    // Children are readied without testing each against the reach, so a group close by prepares
    // its hidden-free subtree in full.
    if (const GroupNode* group = node.asGroup()) {
        for (const auto& child : group->children()) prepare(*child, view);
    }
}

void Painter::collectContents(Node& node, const View& view, Bounds clip, DrawList& items) {
    if (const GroupNode* group = node.asGroup()) {
        for (const auto& child : group->children()) collect(*child, view, clip, items);
    } else if (node.look().fill.a * view.alpha >= faintestAlpha) {
        // Decoding starts on the other thread, and the frame decodes alongside it.
        if (purpose_ == Purpose::Frame) {
            // While this is set, `shrinkToPrepare` answers 1 instead of the shrink at the present
            // size.
            inSight_ = true;
            node.prepare(*this, view);
            inSight_ = false;
        }
        items.push_back({&node, node.revision(), view, clip});
    }
}

void Painter::paint(const DrawList& items) {
    for (const DrawItem& item : items) {
        if (item.layered) {
            paintLayered(item);
        } else {
            setClip(item.clip);
            item.node->paint(*this, item.view);
        }
    }
}

/// The layer lies in the node's own space, so moving, turning or fading the node costs no repainting.
bool Painter::refreshLayer(Node& node, const Transform& toPixels) {
    // The window has a value here, since `collect` layers just those nodes that have a mask or
    // clipping.
    const Bounds region = intersectionOf(*node.window(), node.extent());
    if (isEmpty(region)) return false;
    const Size pixels{layerSide(region.width() * toPixels.xScale()),
                      layerSide(region.height() * toPixels.yScale())};

    const CachedLayer& cached = node.layer;
    // The revision covers changes of look, while region and pixel size catch a new window or
    // scale.
    if (!cached.picture || cached.picture->lost() || cached.revision != node.revision() ||
        cached.region != region || cached.pixels != pixels) {
        auto picture = tree_.renderer.layer(pixels, cached.picture, [&] { fillLayer(node, region, pixels); });
        node.layer = {std::move(picture), region, pixels, node.revision()};
    }
    return true;
}

void Painter::paintLayered(const DrawItem& item) {
    Node& node = *item.node;
    if (!refreshLayer(node, item.view.toPixels)) return;
    const CachedLayer& cached = node.layer;

    const Transform& toPixels = item.view.toPixels;
    const Size pixels = cached.pixels;
    Mesh mesh = quad(cached.region, toPixels);
    // At the limit a side may have been capped, so the layer no longer matches the screen pixel
    // for pixel and keeps the stretched mesh.
    if (toPixels.upright() && std::max(pixels.w, pixels.h) < Renderer::maxPictureSide) {
        // Pixel for pixel, to stay sharp.
        const Point corner{snapped(mesh.vertices.front().at.x), snapped(mesh.vertices.front().at.y)};
        // The size is now in pixels, so of the scale just the sign is kept: an x axis of -2
        // becomes -1, and a mirrored node stays mirrored.
        const auto flip =
            Transform::of(corner, 0, std::copysign(1, toPixels.xAxis.x), std::copysign(1, toPixels.yAxis.y));
        mesh = quad({0, 0, pixels.w, pixels.h}, flip);
    }
    // Set after the refresh, because filling a layer leaves its own clip behind.
    setClip(item.clip);
    draw(mesh, paintFor(cached.picture, white, item.view));
}

void Painter::fillLayer(Node& node, Bounds region, Size pixels) {
    const Bounds area{0, 0, pixels.w, pixels.h};
    // The right-hand factor acts first: it moves the region's corner to the origin, then the scale
    // applies. For a region from 10 to 60 on 100 pixels, x = 35 becomes 25 and then 50.
    const Transform toLayer = Transform::of({}, 0, pixels.w / region.width(), pixels.h / region.height()) *
                              Transform::of({-region.left, -region.top}, 0, 1, 1);
    // A layer is kept for later frames, so nothing in it may be a stopgap that counts on another
    // frame to improve it.
    const Purpose outerPurpose = std::exchange(purpose_, Purpose::Still);
    DrawList items;
    // Starts at the contents, since `collect` would turn the node into a layered item again
    // without end. The view's alpha is 1, as the node's fade is applied when the layer is drawn.
    collectContents(node, {toLayer}, area, items);
    paint(items);
    purpose_ = outerPurpose;

    if (Artwork* mask = node.mask()) {
        const Transform maskToLayer = toLayer * node.maskTransform();
        const auto& picture = mask->pictureFor(tree_, windowScale_);
        // The items have left their own clips behind, and the mask must act on the whole layer.
        setClip(area);
        draw(quad(centredBounds(mask->size()), maskToLayer),
             {picture, white, Blend::Mask, shrinkOf(*picture, mask->size(), maskToLayer)}, mask);
    }
}

void Painter::setClip(Bounds clip) {
    // Kept here as well, so that `inSight` can answer from it.
    clip_ = clip;
    tree_.renderer.clip(clip);
}

double Painter::shrinkToPrepare(const Picture& picture, Size size, const Transform& toPixels) const {
    // What is in sight now may yet grow.
    return inSight_ ? 1 : shrinkOf(picture, size, toPixels);
}

bool Painter::unscaled(const View& view) const {
    return std::abs(view.toPixels.xScale() - windowScale_) < 1e-6 &&
           std::abs(view.toPixels.yScale() - windowScale_) < 1e-6;
}

bool Painter::inSight(Bounds pixels) const {
    return !isEmpty(intersectionOf(pixels, clip_));
}

Paint Painter::paintFor(std::shared_ptr<Picture> picture, Color fill, const View& view) {
    fill.a *= view.alpha;
    return {std::move(picture), fill};
}

void Painter::draw(const Mesh& mesh, const Paint& paint, Artwork* source) {
    // A mesh without triangles counts as drawn. A failed draw is listed just when the caller named
    // a source and `noteFailure` agrees.
    if (mesh.triangles.empty() || tree_.renderer.draw(mesh, paint)) return;
    if (source && source->noteFailure()) failures_.push_back(source->file());
}

bool Painter::drawAgainSoon() {
    // A caller that gets false has to draw its final version at once, as `TextNode::rasterScale`
    // does.
    if (purpose_ == Purpose::Still) return false;
    wantsAnotherFrame_ = true;
    return true;
}

}  // namespace engine
