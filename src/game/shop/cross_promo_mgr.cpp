/*
 * Fills a horizontal scroll view with one page per promotion, read from a cached reply of the
 * maker's service. A successful request or a poll that finds the cache file leads to `showPromo`,
 * which parses the file and has the list rebuilt, provided that the expected scene is current.
 * From then on the pages turn by finger or by timer, and both ways end in `scrollToPage`. Handlers
 * and downloads that belong to pages hang on `pages_`, which is cancelled before the list is
 * replaced.
 */
#include "game/shop/cross_promo_mgr.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/catalogue/game_state.hpp"
#include "game/online/maker_calls.hpp"
#include "game/toolkit/home_frames.hpp"
#include "game/toolkit/ui_kit.hpp"

namespace game {
namespace {

constexpr const char* rowFrames = "crosspromo";
constexpr Millis pollPeriod = 500ms;
/// A drag counts as longer by this share of a page, so that a tenth of a page is enough to turn it.
constexpr double swipeBonus = 0.4;
// A drag of this length or less counts as one to the left, which still rounds back to the same
// page when the finger has hardly moved.
constexpr double leastDragToTheRight = 1;

}  // namespace

// A page is as wide as the background picture, so one page fills it exactly.
CrossPromoMgr::CrossPromoMgr(const Toolkit& kit, GameState& gameState, const Group& view, std::string scene)
    : Owner(kit.scheduler),
      kit_(kit),
      gameState_(gameState),
      scene_(scene.empty() ? std::string(kit.scenes.currentName()) : std::move(scene)),
      pageWidth_(homeFrame(kit, "cross_promo_bg").w),
      iconMask_(kit.layout.getFrame("cp_mask", rowFrames).text("path")),
      group_(Group::create(view, homeFrame(kit, "group_cross_promo").position())),
      pages_(kit.scheduler) {
    group_.setName("carousel");
    Image::create(group_, "images/home_categories/crosspromo_bg.png", homeFrame(kit, "cross_promo_bg").box());
}

void CrossPromoMgr::fetchPromotions() {
    gameState_.fetchPromotions(*this, [this](const WebReply& event, bool) {
        // Pages from an earlier run stay until the next reset, so that none changes under the finger.
        if (!list_) networkCallback(event);
    });
}

// An error leaves the present pages alone. Called directly, this rebuilds the list even if there
// is one; the test for that stands in `fetchPromotions`.
void CrossPromoMgr::networkCallback(const WebReply& event) {
    if (!event.isError) showPromo();
}

// A missing file counts as zero bytes. A file no longer than `emptyReplyBytes` counts as no cache
// either, so the poll goes on.
bool CrossPromoMgr::checkCache() const {
    return kit_.files.size(maker_calls::crossPromo.file()).value_or(0) > emptyReplyBytes;
}

// Looks for the cache now and, failing that, every half second. The `pending` test keeps repeated
// calls from starting a second chain of polls.
void CrossPromoMgr::loadPromo() {
    if (checkCache()) {
        showPromo();
    } else if (!fetching_.pending()) {
        fetching_ = after(pollPeriod, [this] {
            // Cleared first, so that `loadPromo` sees no pending task and can arm the next poll.
            fetching_ = {};
            loadPromo();
        });
    }
}

void CrossPromoMgr::reset(std::string scene) {
    scene_ = std::move(scene);
    loadPromo();
}

void CrossPromoMgr::show() {
    group_.setVisible(true);
    // A second call during the countdown does not start it again from the beginning.
    if (!autoMoveTimer_.pending()) armAutoMove();
}

void CrossPromoMgr::hide() {
    group_.setVisible(false);
}

// Returns without a change when another scene is current or the file can't be read as promotions,
// so earlier pages survive. An empty scene name does not block the building. The poll is cancelled
// once the promotions have been read, as they may have come by a direct reply.
void CrossPromoMgr::showPromo() {
    if (const std::string& current = kit_.scenes.currentName(); !current.empty() && current != scene_) return;
    auto promotions = readPromotions(kit_.files.readJson(maker_calls::crossPromo.file()));
    if (!promotions) return;
    fetching_.cancel();
    promotions_ = std::move(*promotions);
    createList();
}

// Cancelling comes first: otherwise a download for an old page could finish and draw into a list
// that is gone.
void CrossPromoMgr::createList() {
    pages_.cancelAll();
    list_.remove();

    const LayoutFrame& frame = homeFrame(kit_, "scrollview_crosspromo");
    list_ = ScrollView::create(group_, {.box = frame.box(),
                                        .vertical = false,
                                        .scrollSize = {pageWidth_ * pageCount(), 0},
                                        .friction = frame.number("friction")});
    list_.setName(frame.name);
    list_.onScrollTouch(pages_, [this](const Touch& touch) { rowTouch(touch); });

    int page = 0;
    // With pages 300 wide, the offsets are 0, 300, 600 and so on.
    for (const Promotion& promotion : promotions_) insertPage(promotion, pageWidth_ * page++);
}

void CrossPromoMgr::insertPage(const Promotion& promotion, double offset) {
    const Group page = Group::create(list_.content(), {offset, 0});
    insertLogo(promotion, page, homeFrame(kit_, "placeholder_promo_logo").box());
    insertTexts(promotion, page);
    insertButton(promotion, page);
}

void CrossPromoMgr::insertTexts(const Promotion& promotion, const Group& page) const {
    const LayoutFrame& frame = homeFrame(kit_, "promo_text");
    const bool described = !promotion.appDescription.empty();
    if (described) {
        Text::create(page, {.text = promotion.appDescription,
                            .x = frame.number("x_description"),
                            .y = frame.number("y_description"),
                            .w = frame.w,
                            .h = frame.h,
                            .font = kit_.fd.getFont("m"),
                            .fontSize = frame.number("font_size_description"),
                            .color = frame.color("description_color")});
    }
    // Without a description the name takes the centred height; with one it moves to make room.
    Text::create(page, {.text = promotion.appName,
                        .x = frame.number("x_center"),
                        .y = frame.number(described ? "y_nocenter" : "y_center"),
                        .w = frame.w,
                        .h = frame.h,
                        .font = kit_.fd.getFont("b"),
                        .fontSize = frame.number("font_size"),
                        .color = frame.color()});
}

void CrossPromoMgr::insertButton(const Promotion& promotion, const Group& page) {
    const LayoutFrame& frame = homeFrame(kit_, "free_crosspromo");
    Box box = frame.box();
    // The layout measures the button's height from the logo: a frame at y 10 with the logo at y 40
    // puts the button at 50.
    box.y += homeFrame(kit_, "placeholder_promo_logo").y;
    const Button button = Button::create(page, {.box = box,
                                                .defaultFile = "images/free_normal.png",
                                                .overFile = "images/free_hover.png",
                                                .label = kit_.words.getText("free"),
                                                .font = kit_.fd.getFont("b"),
                                                .fontSize = frame.number("font_size"),
                                                .labelOffset = {0, frame.number("labelYOffset")},
                                                .labelMaxWidth = frame.number("labelMaxWidth")});
    // The promotion is captured by value, because `promotions_` is replaced at the next rebuild.
    button.onRelease(pages_, [this, promotion] { buttonClick(promotion); });
}

// Draws nothing without a file name or an icon address. Rows from `rowRender` download through
// `pages_` too, so a rebuild of the list also ends their downloads.
void CrossPromoMgr::insertLogo(const Promotion& promotion, const Group& parent, Box box) {
    const auto file = promotion.iconFile();
    if (!file || promotion.appIcon.empty()) return;
    const auto draw = [this, parent, box](const FileRef& picture) {
        Image logo = Image::create(parent, picture, box);
        logo.setMask(iconMask_);
        return logo;
    };
    // A file that exists but can't be drawn falls through to the download, which saves over it.
    if (kit_.files.exists(*file) && draw(*file)) return;

    const Image placeholder = draw("images/placeholder.png");
    kit_.web.request(pages_, {.url = promotion.appIcon, .saveTo = file},
                     [draw, placeholder, file = *file](const WebReply& reply) {
                         // The placeholder goes only after the icon has been drawn, so a failed
                         // download or an unreadable picture leaves it standing.
                         if (!reply.isError && draw(file)) placeholder.remove();
                     });
}

// Uses the frames of the "crosspromo" layout, not those of the home screen. The button here is a
// picture with a text and has no release handler, unlike the one from `insertButton`.
void CrossPromoMgr::rowRender(const Group& row, const Promotion& promotion) {
    const auto frame = [this](const char* name) -> const LayoutFrame& {
        return kit_.layout.getFrame(name, rowFrames);
    };
    const bool described = !promotion.appDescription.empty();
    uiKit::createImage(frame("background_promo"), row).setSize(frame("row_promo").size());
    insertLogo(promotion, row, frame("placeholder_promo_logo").box());
    uiKit::createText(kit_, promotion.appName, frame(described ? "promo_text" : "promo_text_center"), row);
    if (described) uiKit::createText(kit_, promotion.appDescription, frame("description_text"), row);
    uiKit::createImage(frame("btn_free"), row);
    uiKit::createText(kit_, kit_.words.getText("free"), frame("free_text"), row);
}

void CrossPromoMgr::buttonClick(const Promotion& promotion) const {
    kit_.analytics.designEvent("app:" + promotion.appName);
    kit_.dialogs.openUrl(promotion.appURL);
}

void CrossPromoMgr::rowTouch(const Touch& touch) {
    // Stopped in every phase, so that the timer can't turn the page under the finger; the end of
    // the touch arms it again.
    autoMoveTimer_.cancel();
    const double position = list_.contentPosition().x;
    if (touch.phase == Touch::Phase::Began) scrollStart_ = position;
    if (touch.phase == Touch::Phase::Began || touch.phase == Touch::Phase::Moved) return;

    const double bonus = position - scrollStart_ > leastDragToTheRight ? swipeBonus : -swipeBonus;
    const int page = 1 - static_cast<int>(std::lround(position / pageWidth_ + bonus));
    // The lower bound is applied last, so that an empty list gives page 1 and not 0.
    scrollToPage(std::max(std::min(page, pageCount()), 1));
    armAutoMove();
}

void CrossPromoMgr::armAutoMove() {
    autoMoveTimer_ = after(kit_.config.autoMoveTime, [this] { autoMove(); });
}

// Arms the next move first, so the timer keeps running while there is no list yet. With three
// pages the order is 1, 2, 3, 1.
void CrossPromoMgr::autoMove() {
    armAutoMove();
    if (list_) scrollToPage(index_ < pageCount() ? index_ + 1 : 1);
}

// Pages count from 1: page 3 at a width of 300 scrolls to -600. Finger and timer both record the
// page here, so the automatic move goes on from where the player stopped.
void CrossPromoMgr::scrollToPage(int page) {
    index_ = page;
    list_.scrollTo({-(page - 1) * pageWidth_, 0});
}

}  // namespace game
