/*
 * Fits the content area into the window, draws the display tree there and passes input from
 * outside into it. A frame runs from a survey of the tree, which yields a draw list, through a
 * comparison with the last list to the renderer. A capture surveys and paints in the same way, but
 * starts at the stage and ends in a picture. Touches go straight to a router and typing to a
 * keyboard, which share one `State` with the tree.
 */
#include "engine/display/display.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/display/tree/group_node.hpp"
#include "engine/display/tree/image_node.hpp"
#include "engine/display/tree/keyboard.hpp"
#include "engine/display/tree/painter.hpp"
#include "engine/display/tree/text_layout.hpp"
#include "engine/display/tree/touch_router.hpp"
#include "engine/display/tree/tree.hpp"

namespace engine {

namespace {

/// A blur hides any detail finer than this, so a blurred capture is painted no larger.
constexpr double pixelsAcrossSpread = 8;

/// Where the content lies in the window.
struct Letterbox {
    // Window pixels per content unit, the same in both directions.
    double scale = 1;
    Bounds area;

    Transform toPixels() const { return Transform::of({area.left, area.top}, 0, scale, scale); }
};

// Takes the smaller of the two ratios, so that all of the content fits. Content of 320 x 480 in a
// window of 640 x 1136 gets scale min(2, 2.37) = 2 and fills 640 x 960, with a bar of 88 pixels
// above and below. Counting a window side as at least 1 keeps the scale above zero, which
// `toContent` divides by.
Letterbox letterbox(Size content, Size window) {
    const double scale = std::min(std::max(window.w, 1.0) / content.w, std::max(window.h, 1.0) / content.h);
    const Size filled{snapped(content.w * scale), snapped(content.h * scale)};
    const Point corner{std::floor((window.w - filled.w) / 2), std::floor((window.h - filled.h) / 2)};
    return {scale, {corner.x, corner.y, corner.x + filled.w, corner.y + filled.h}};
}

/// A bell cut off at `size` spreads no further than an even blur of that width does.
double spreadOf(Blur blur) {
    // An even spread over a width has a deviation of that width divided by the root of 12. Size 24
    // with sigma 10 gives min(10, 6.93) = 6.93.
    return std::max(0.0, std::min(blur.sigma, blur.size / std::sqrt(12.0)));
}

// Lists a group before its own children, and siblings in the order of `children()`.
void listDescendants(const GroupNode& group, std::vector<Object>& objects) {
    for (const auto& child : group.children()) {
        objects.emplace_back(child);
        if (const GroupNode* inner = child->asGroup()) listDescendants(*inner, objects);
    }
}

}  // namespace

struct Display::State {
    State(Display& display, Scheduler& clock, Renderer& renderer, const Files& files, DisplayConfig config)
        : scheduler(clock),
          tree{display, renderer, files, touches, std::move(config)},
          root(std::make_shared<GroupNode>(tree, Box(), GroupNode::Kind::Plain)),
          stage(Group::create(Group(root))),
          systemLayer(Group::create(Group(root))) {
        // Waits for the constructor's body because both layers must exist by then.
        touches.setLayers(stage, systemLayer, tree.config.content);
    }

    Letterbox fit() const { return letterbox(tree.config.content, tree.renderer.outputSize()); }

    void reportFailures(const Painter& painter) const {
        for (const FileRef& file : painter.failures()) tree.imageFailed.emit(file);
    }

    Scheduler& scheduler;
    // The order of these members matters: the tree is built with `touches`, the root with the
    // tree, and both layers with the root.
    TouchRouter touches;
    Keyboard keyboard;
    Tree tree;
    std::shared_ptr<GroupNode> root;
    // Created before the system layer, which therefore lies on top of it.
    Group stage;
    Group systemLayer;

    // The last frame. Its nodes may be gone, so the list is only ever compared.
    DrawList drawn;
    // The root's revision when `draw` last looked; while it stays the same, the tree is not even
    // surveyed.
    std::uint64_t drawnRevision = 0;
    Size drawnWindow;
    bool mustDraw = true;
};

Display::Display(Scheduler& scheduler, Renderer& renderer, const Files& files, DisplayConfig config)
    : state_(std::make_unique<State>(*this, scheduler, renderer, files, std::move(config))) {}

Display::~Display() {
    // Goes to the node directly, because `Object::remove` ignores objects at the top of the tree.
    // Handles that outlive the display then test false.
    state_->root->remove();
}

double Display::width() const {
    return state_->tree.config.content.w;
}

double Display::height() const {
    return state_->tree.config.content.h;
}

Point Display::centre() const {
    return {width() / 2, height() / 2};
}

Scheduler& Display::scheduler() const {
    return state_->scheduler;
}

Group Display::stage() const {
    return state_->stage;
}

Group Display::systemLayer() const {
    return state_->systemLayer;
}

double Display::textWidth(std::string_view text, const std::string& font, double fontSize) const {
    return layOutText(state_->tree.renderer, {.text = std::string(text), .font = font, .fontSize = fontSize})
        .size.w;
}

// Gives an empty handle when the parent is gone, the area is empty or no picture comes back. The
// picture's resolution may be lower than the window's, but the image still gets the size of `area`
// in content units.
Image Display::capture(const Group& parent, Bounds area, Blur blur) const {
    if (!parent || isEmpty(area)) return {};
    const double windowScale = state_->fit().scale;
    double scale = std::min(windowScale, Renderer::maxPictureSide / std::max(area.width(), area.height()));
    // With a spread of 6.93 the scale is at most 8 / 6.93 = 1.15, so an area 320 wide takes about
    // 370 pixels even where the window's scale is 2.
    if (spreadOf(blur) > 0) scale = std::min(scale, pixelsAcrossSpread / spreadOf(blur));
    const auto toWindow = Transform::of({}, 0, scale, scale);
    const Bounds cut = snapped(toWindow.apply(area));
    if (isEmpty(cut)) return {};

    Painter painter(state_->tree, windowScale, Painter::Purpose::Still);
    // The shift by the cut's corner brings the area to the picture's origin. Starting at the
    // stage's node leaves the system layer out.
    const DrawList items =
        painter.survey(*state_->stage.node(), Transform::of({-cut.left, -cut.top}, 0, scale, scale),
                       {0, 0, cut.width(), cut.height()});
    auto picture = state_->tree.renderer.snapshot({cut.width(), cut.height()}, spreadOf(blur) * scale,
                                                  [&] { painter.paint(items); });
    state_->reportFailures(painter);
    if (!picture) return {};
    // The image is placed by its centre, converted into the parent's coordinates. It is created
    // after the snapshot, so it cannot appear in its own picture.
    const Point centre = parent.toLocal(area.centre());
    return Image(createNode<ImageNode>(parent, Box{centre.x, centre.y, area.width(), area.height()},
                                       std::move(picture)));
}

Task Display::holdInput(const Owner& owner) {
    return state_->touches.hold(owner);
}

Task Display::takeKeyboard(const Owner& owner, std::function<void(const Typing&)> listener, Callback lost) {
    return state_->keyboard.take(owner, std::move(listener), std::move(lost));
}

void Display::releaseKeyboard() {
    state_->keyboard.release();
}

bool Display::keyboardTaken() const {
    return state_->keyboard.taken();
}

Signal<const FileRef&>& Display::imageFailed() {
    return state_->tree.imageFailed;
}

void Display::touch(Touch::Phase phase, Point at) {
    state_->touches.touch(phase, at);
}

void Display::wheel(Point at, double notches) {
    state_->touches.wheel(at, notches);
}

void Display::type(const Typing& typing) {
    state_->keyboard.type(typing);
}

// Undoes the letterbox: in the 640 x 1136 example, pixel (320, 568) becomes (160, 240). A pixel on
// a black bar gives a point outside the content.
Point Display::toContent(Point pixel) const {
    const Letterbox fit = state_->fit();
    return {(pixel.x - fit.area.left) / fit.scale, (pixel.y - fit.area.top) / fit.scale};
}

bool Display::draw() {
    State& state = *state_;
    const Size window = state.tree.renderer.outputSize();
    if (std::exchange(state.drawnWindow, window) != window) state.mustDraw = true;
    if (!state.mustDraw && state.drawnRevision == state.root->revision()) return false;
    // Noted before the lists are compared, so a change that alters nothing visible costs one
    // survey and not one on each call.
    state.drawnRevision = state.root->revision();

    const Letterbox fit = state.fit();
    Painter painter(state.tree, fit.scale, Painter::Purpose::Frame);
    DrawList items = painter.survey(*state.root, fit.toPixels(), fit.area);
    if (!state.mustDraw && items == state.drawn) return false;

    state.tree.renderer.frame([&] { painter.paint(items); });
    state.drawn = std::move(items);
    // Set before failures are reported, so that a listener calling `invalidate` is not overruled.
    state.mustDraw = painter.wantsAnotherFrame();
    state.reportFailures(painter);
    return true;
}

void Display::invalidate() {
    state_->mustDraw = true;
}

std::vector<Object> Display::objects() const {
    std::vector<Object> objects;
    // The root's children are the stage and the system layer; they are walked through but not
    // listed themselves.
    for (const auto& layer : state_->root->children()) listDescendants(*layer->asGroup(), objects);
    return objects;
}

}  // namespace engine
