/*
 * Draws a playlist's card and moves it on and off the screen. create draws at once when the
 * preview is whole and after a download otherwise, then slides or unfolds the card as the PageTurn
 * says; destroy takes it out in the same manner and removes it. Covers and caption are children of
 * group_, so a swipe moves that alone, while a fold animates covers_ and caption_ separately.
 */
#include "game/screens/home/album_preview.hpp"

#include <algorithm>
#include <utility>

#include "game/catalogue/category.hpp"
#include "game/toolkit/cover.hpp"
#include "game/toolkit/home_frames.hpp"
#include "game/toolkit/ui_kit.hpp"

namespace game {
namespace {

constexpr const char* coverMask = "images/popup_playlist/rounded_cover_mask_big.png";
constexpr double foldedScale = 0.01;
constexpr double iconScale = 0.5;

bool hasWholePreview(const Category& playlist) {
    const auto& paths = playlist.previewPaths;
    return paths && paths->icon && paths->audio &&
           std::ranges::all_of(paths->covers, [](const auto& cover) { return cover.has_value(); });
}

}  // namespace

AlbumPreview::AlbumPreview(const Toolkit& kit, const Group& parent)
    : Owner(kit.scheduler), kit_(kit), group_(Group::create(parent)) {
    group_.setName("card");
}

AlbumPreview::~AlbumPreview() {
    group_.remove();
}

void AlbumPreview::create(Category& playlist, PageTurn turn, Callback ready) {
    // Runs now or after the download, so it reads the paths itself when called. It holds the
    // playlist by reference, which must therefore live until then.
    const auto draw = [this, &playlist, turn, ready = std::move(ready)] {
        const PreviewPaths paths = playlist.previewPaths.value_or(PreviewPaths{});
        drawCovers(paths);
        drawName(playlist, paths);
        if (turn.swiped) {
            swipeAppear(turn.direction, ready);
        } else {
            appear(turn.direction, ready);
        }
    };
    if (hasWholePreview(playlist)) {
        draw();
    } else {
        playlist.downloadPreviewContent(*this, draw);
    }
}

void AlbumPreview::destroy(PageTurn turn, Callback done) {
    // Stops a download's callback or an entrance still under way, which would otherwise draw or
    // move a card that is leaving.
    cancelAll();
    const auto gone = [this, done = std::move(done)] {
        group_.remove();
        if (done) done();
    };
    if (turn.swiped) {
        swipeDisappear(turn.direction, gone);
    } else {
        disappear(turn.direction, gone);
    }
}

void AlbumPreview::drawCovers(const PreviewPaths& paths) {
    const LayoutFrame& frame = homeFrame(kit_, "cover_popup_buy");
    int number = 0;
    for (const auto& file : paths.covers) {
        ++number;
        Box box = frame.box();
        // Cover 1 is shifted in x, 2 not at all, 3 in both directions and 4 in y, which makes two
        // rows of two.
        if (number % 2 == 1) box.x += frame.number("x_ecart_cover");
        if (number > 2) box.y += frame.number("y_ecart_cover");
        covers_.push_back(createCover(group_, file, box, coverMask));
    }
}

void AlbumPreview::drawName(const Category& playlist, const PreviewPaths& paths) {
    const LayoutFrame& frame = kit_.layout.findFrame("name_category", "popup_buy");
    caption_ = Group::create(group_);
    const Text name = uiKit::createText(kit_, playlist.name, frame, caption_);
    if (!paths.icon) return;
    // The icon is placed from the name's left edge: with x at 200, a name 100 wide and an x_picto
    // of -20, it lands at 130.
    const Point beside{frame.x - name.width() / 2 + frame.number("x_picto"), frame.y};
    createPictogram(caption_, *paths.icon, beside, iconScale);
}

double AlbumPreview::travel(PageDirection direction) const {
    return kit_.config.swipeLength * static_cast<int>(direction);
}

void AlbumPreview::appear(PageDirection direction, Callback done) {
    const Millis time = kit_.config.categoryTransitionTime;
    for (const Object& cover : covers_) {
        cover.setScale(foldedScale, 1);
        animate(cover, {.xScale = 1}, {.time = time, .easing = Easing::OutCirc});
    }
    caption_.setX(travel(direction));
    animate(caption_, {.x = 0}, {.time = time, .easing = Easing::OutBack}, std::move(done));
}

void AlbumPreview::disappear(PageDirection direction, Callback done) {
    const Millis time = kit_.config.categoryTransitionTime;
    for (const Object& cover : covers_) {
        animate(cover, {.xScale = foldedScale}, {.time = time, .easing = Easing::InCirc});
    }
    animate(caption_, {.x = -2 * travel(direction)}, time);
    // A timer carries the callback, so it does not depend on there being covers or a caption to
    // animate.
    after(time, std::move(done));
}

void AlbumPreview::swipeAppear(PageDirection direction, Callback done) {
    group_.setX(travel(direction));
    animate(group_, {.x = 0}, kit_.config.swipeTime, std::move(done));
}

void AlbumPreview::swipeDisappear(PageDirection direction, Callback done) {
    // Counts from where the card is, which need not be 0: at -80, a Next turn with a swipeLength
    // of 300 ends at -380.
    animate(group_, {.x = group_.x() - travel(direction)}, kit_.config.swipeTime, std::move(done));
}

}  // namespace game
