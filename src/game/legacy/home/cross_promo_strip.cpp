/*
 * Waits for a list of promoted apps, builds one page for each in a horizontal scroll view and then
 * turns the pages by itself. The constructor starts a poll that ends when the list is filled and
 * the screen is free; from then on a timer, swipes and taps drive the strip. page_ is the page at
 * rest, and timer and swipe both start from it. The list is frozen once the scroll view exists, as
 * pages and indices depend on it.
 */
#include "game/legacy/home/cross_promo_strip.hpp"

#include "engine/display/image.hpp"
#include "game/legacy/state.hpp"
#include "game/online/maker_service.hpp"
#include "game/toolkit/home_frames.hpp"
#include "game/toolkit/screen_helpers.hpp"

namespace game::legacy {
namespace {

constexpr Millis pollPeriod = 2s;
constexpr Millis movePeriod = 5s;
constexpr Millis moveTime = 1s;
constexpr Millis wrapTime = 2s;
constexpr Millis snapTime = 200ms;
/// The share of a page that a swipe must cover to turn it.
constexpr double leastSwipe = 0.1;
constexpr Color textColor{0.16, 0.16, 0.16};

}  // namespace

CrossPromoStrip::CrossPromoStrip(const Toolkit& kit, MakerService& maker, const Session& session,
                                 const Connection& connection, const Group& view)
    : Owner(kit.scheduler),
      kit_(kit),
      session_(session),
      pageWidth_(homeFrame(kit, "cross_promo_bg").w),
      group_(Group::create(view, homeFrame(kit, "group_cross_promo").position())) {
    // Connected before the call below, so that an answer arriving during that call is not missed.
    maker.promotionsArrived.connect(*this, [this] { CheckPromoService(); });
    if (connection.isReachable) maker.CallPromoService();
    buildWhenReady();
}

void CrossPromoStrip::CheckPromoService() {
    // The pages that have been drawn must go on matching the list.
    if (scrollView_) return;
    // If the file cannot be read as promotions the list becomes empty, which keeps buildWhenReady
    // waiting.
    promoData_ = readPromotions(kit_.files.readJson(maker_calls::crossPromo.file()))
                     .value_or(std::vector<Promotion>{});
}

// Tries again every two seconds while the list is empty or something else is up. Once build has
// run, no further try is scheduled.
void CrossPromoStrip::buildWhenReady() {
    const bool busy =
        kit_.firstLaunch.TUTORIAL_FLAG || session_.IsCatPopUpDrawn || !kit_.currentPopUp.empty();
    if (busy || promoData_.empty()) {
        after(pollPeriod, [this] { buildWhenReady(); });
    } else {
        build();
    }
}

void CrossPromoStrip::build() {
    Image::create(group_, "images/home_categories/crosspromo_bg.png",
                  homeFrame(kit_, "cross_promo_bg").box());

    const LayoutFrame& frame = homeFrame(kit_, "scrollview_crosspromo");
    scrollView_ = ScrollView::create(
        group_, {.box = frame.box(), .vertical = false, .friction = frame.number("friction")});
    scrollView_.setName("promo_strip");
    // One page width for each promotion: three pages of 300 make 900.
    scrollView_.setScrollWidth(pageWidth_ * pageCount());
    scrollView_.onScrollTouch(*this, [this](const Touch& touch) { onSwipe(touch); });
    createTouchZone(*this, scrollView_, group_, {}, [this] { openApp(); });
    LoadCrossPromo();
}

void CrossPromoStrip::LoadCrossPromo() {
    double left = 0;
    for (const Promotion& app : promoData_) {
        const Group page = Group::create(scrollView_.content(), {left, 0});
        // The icon is tried from its file first and requested if that yields no picture. A
        // promotion without an icon file gets its texts and label alone.
        if (const auto file = app.iconFile(); file && !drawLogo(*file, page)) {
            kit_.web.request(*this, {.url = app.appIcon, .saveTo = file}, PromoCallback(*file, page));
        }
        drawTexts(app, page);
        drawFreeLabel(page);
        left += pageWidth_;
    }
    scheduleMove();
}

// The result tells whether a picture could be made, which LoadCrossPromo uses to decide on a
// download.
bool CrossPromoStrip::drawLogo(const FileRef& file, const Group& page) const {
    const Image logo = Image::create(page, file, homeFrame(kit_, "placeholder_promo_logo").box());
    logo.setMask("images/home_categories/crosspromo_mask.png");
    return static_cast<bool>(logo);
}

Web::Listener CrossPromoStrip::PromoCallback(const FileRef& file, const Group& page) const {
    // File and page are captured by copy, because the reply comes after LoadCrossPromo's loop has
    // moved on. The reply itself is not examined: drawLogo simply tries the file again.
    return [this, file, page](const WebReply&) { drawLogo(file, page); };
}

void CrossPromoStrip::drawTexts(const Promotion& app, const Group& page) const {
    const LayoutFrame& frame = homeFrame(kit_, "promo_text");
    const auto write = [&](const std::string& text, const std::string& place, const char* font,
                           const char* size) {
        Text::create(page, {.text = text,
                            .x = frame.number("x_" + place),
                            .y = frame.number("y_" + place),
                            .w = frame.w,
                            .h = frame.h,
                            .font = kit_.fd.getFont(font),
                            .fontSize = frame.number(size),
                            .color = textColor});
    };
    // An app without a description has its name at the "center" place; otherwise the name moves to
    // "nocenter" to make room for the second text.
    const bool described = !app.appDescription.empty();
    write(app.appName, described ? "nocenter" : "center", "b", "font_size");
    if (described) write(app.appDescription, "description", "m", "font_size_description");
}

void CrossPromoStrip::drawFreeLabel(const Group& page) const {
    const LayoutFrame& frame = homeFrame(kit_, "free_crosspromo");
    const Group label = Group::create(page, {frame.x, frame.y + homeFrame(kit_, "placeholder_promo_logo").y});
    Image::create(label, "images/free_normal.png", {0, 0, frame.w, frame.h});
    Text::create(label, {.text = "FREE",
                         .y = frame.number("labelYOffset"),
                         .font = kit_.fd.getFont("b"),
                         .fontSize = frame.number("font_size")});
}

void CrossPromoStrip::scheduleMove() {
    // Cancelling first keeps a single move pending, however often this is called.
    nextMove_.cancel();
    nextMove_ = after(movePeriod, [this] { AutoMoveCrossPromo(); });
}

void CrossPromoStrip::AutoMoveCrossPromo() {
    // Touch stays off while the strip moves by itself, and comes back on arrival.
    scrollView_.setTouchable(false);
    if (page_ + 1 < pageCount()) return settleOn(page_ + 1, moveTime);

    // Going back to the start sets page_ at once, unlike settleOn. The next wait also begins at
    // once, so the two seconds of scrolling count towards its five.
    page_ = 0;
    scrollView_.scrollTo(*this, positionOf(page_), wrapTime, [this] { scrollView_.setTouchable(true); });
    scheduleMove();
}

void CrossPromoStrip::onSwipe(const Touch& touch) {
    // The first touch stops the automatic move, so the strip does not slide away under the finger;
    // settleOn starts the wait again.
    nextMove_.cancel();
    if (touch.phase == Touch::Phase::Began || touch.phase == Touch::Phase::Moved) return;

    // The content moves left as pages advance, so a negative share means forward. With pages 300
    // wide, page 1 rests at -300: letting go at -340 gives -0.13 and turns to page 2, while -320
    // gives -0.07 and stays.
    const double dragged = (scrollView_.contentPosition().x - positionOf(page_).x) / pageWidth_;
    int page = page_;
    if (dragged > leastSwipe && page_ > 0) --page;
    if (dragged < -leastSwipe && page_ + 1 < pageCount()) ++page;
    // Runs even when the page is unchanged, to pull the strip back into place and restart the
    // timer.
    settleOn(page, snapTime);
}

void CrossPromoStrip::settleOn(int page, Millis time) {
    scrollView_.scrollTo(*this, positionOf(page), time, [this, page] {
        page_ = page;
        scrollView_.setTouchable(true);
        scheduleMove();
    });
}

void CrossPromoStrip::openApp() const {
    if (!kit_.currentPopUp.empty()) return;
    // The index holds because build needs a filled list, the list no longer changes after it, and
    // page_ stays below pageCount.
    const Promotion& app = promoData_[static_cast<std::size_t>(page_)];
    kit_.analytics.designEvent("app", std::nullopt, Json::object({{"type", "App " + app.appName}}));
    kit_.dialogs.openUrl(app.appURL);
}

}  // namespace game::legacy
