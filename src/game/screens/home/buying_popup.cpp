/*
 * Shows one playlist at a time over a blurred picture of the home screen, lets the player page
 * through the locked ones and sells the one on show. `toggle` sets `id_` and `show` draws the
 * first card; later cards come through `turnPage`, `switchActive` and `drawAlbum`, whether a
 * button or a drag asked for them. `switching_` is set while a card is on its way and cleared in
 * `onAlbumReady` or `hide`; until then page turns, drags and the close button do nothing. A
 * purchase hides the popup first and then opens the playlist, a wait that belongs to `opening_`
 * and so outlives the hiding.
 */
#include "game/screens/home/buying_popup.hpp"

#include <cassert>
#include <cmath>
#include <utility>

#include "game/catalogue/download_manager.hpp"
#include "game/catalogue/game_state.hpp"
#include "game/foundation/audio_helpers.hpp"
#include "game/screens/common/topbar.hpp"
#include "game/screens/home/blurred_backdrop.hpp"
#include "game/toolkit/black_borders.hpp"
#include "game/toolkit/home_frames.hpp"

namespace game {
namespace {

constexpr const char* frames = "popup_buy";
constexpr Millis fadeTime = 100ms;
constexpr Millis backdropFadeTime = 200ms;
constexpr Millis loadingDelay = 500ms;
/// Unseen, but enough to keep a second tap from reaching the grid.
constexpr double faintestAlpha = 0.01;
/// How far past the middle of the screen the finger must be, on the side to which the card has moved.
constexpr double swipeConfirmDistance = 20;
/// At this many times the least distance of a swipe, the page turns without waiting for the finger to lift.
constexpr double swipeAtOnceFactor = 2.5;

// A playlist can be finished and still locked. It then shows no price, and the buy button merely
// closes the popup.
bool forSale(const Category& playlist) {
    return !playlist.state.unlocked && !playlist.state.finished;
}

}  // namespace

BuyingPopup::BuyingPopup(const Toolkit& kit, DownloadManager& downloadManager, GameState& gameState,
                         const Group& masterGroup, Topbar& topbar)
    : Owner(kit.scheduler),
      kit_(kit),
      downloadManager_(downloadManager),
      gameState_(gameState),
      topbar_(topbar),
      group_(Group::create(masterGroup)),
      sceneFiller_(kit, kit.layout.getFrameGroup(frames), group_),
      loadingPopup_(kit),
      opening_(kit.scheduler),
      cards_(Group::create(group_)) {
    const LayoutFrame& bar = homeFrame(kit, "topbar");
    group_.setName(frames);
    group_.setY(bar.y - bar.h / 2);
    group_.setVisible(false);

    sceneFiller_.registerEvent("btn_buy_cat", [this] { buyCategory(); });
    // The covers, made first, lie behind the rest.
    sceneFiller_.createElements();
    addZone("close_buy_cat", {.scale = 4, .offset = {0, 15}}, [this] { closeBtn(); });
    addZone("btn_next", {.scale = 2}, [this] { nextBtn(false); });
    addZone("btn_prev", {.scale = 4}, [this] { prevBtn(false); });

    const Object overlay = sceneFiller_.element("overlay");
    // The touch zones have gone to the back by now, so the overlay must follow them. Sent there
    // earlier, it would lie in front of them and take their taps.
    overlay.toBack();
    overlay.swallowInput();
    overlay.onTouch(*this, [this](const Touch& touch) {
        onTouch(touch);
        return true;
    });
}

void BuyingPopup::addZone(const char* button, TouchZoneOptions options, const Callback& action) {
    const Button target = sceneFiller_.button(button);
    target.onRelease(*this, action);
    // Behind the button, which takes its own taps, so that one press acts once.
    createTouchZone(*this, target, target.parent(), options, action).toBack();
}

// The result follows `id_`, so `id_` must be set before `setPrice` or `drawAlbum` is called.
Category& BuyingPopup::playlist() const {
    Category* const shown = downloadManager_.getCategory(id_);
    assert(shown != nullptr && "a listed position stays listed");
    return *shown;
}

// The callback is replaced before the check, so a call that closes the popup runs its own
// callback, not the one given at the opening. Its position and greeting are then ignored.
void BuyingPopup::toggle(int position, Greeting greeting, Callback hideCallback) {
    hideCallback_ = std::move(hideCallback);
    if (active_) return hide();
    id_ = position;
    show(greeting);
}

void BuyingPopup::show(Greeting greeting) {
    active_ = true;
    switching_ = true;
    stopSound();

    group_.setVisible(false);
    blurImage_.remove();
    blurImage_ = createBlurredBackdrop(kit_, group_);
    // The picture is made on top of the group and swallows touches, so left there it would cover
    // the cards and cut off the buttons.
    blurImage_.toBack();
    group_.setAlpha(faintestAlpha);
    group_.setVisible(true);
    group_.toFront();
    // A fade-out still running from `hide` would make the group invisible when it ends, even
    // though the popup is open again.
    fading_.cancel();
    fading_ = animate(group_, {.alpha = 1}, fadeTime);

    // When there is no other playlist to offer, the finished one stays on show and `setPrice` says
    // that there is nothing to buy.
    if (playlist().state.finished) id_ = downloadManager_.getRandomCategory().value_or(id_);
    setPrice();
    drawAlbum({});
    topbar_.refresh();
    kit_.blackBorders();
    if (greeting == Greeting::Congratulation) drawCongrats();
}

void BuyingPopup::hide() {
    // Only the first call after an opening gets past here. The scene calls this whenever it
    // leaves, and the callback must not run for a popup that was not open.
    if (!std::exchange(active_, false)) return;
    switching_ = false;
    swiping_ = false;
    // After a page turn by button the next card may still be due, and the loading popup with it.
    // Either would otherwise turn up after the popup has closed.
    nextAlbum_.cancel();
    loadingTimer_.cancel();
    loadingPopup_.hide();
    congrats_.remove();

    fading_.cancel();
    fading_ = animate(group_, {.alpha = 0}, fadeTime, [this] {
        group_.setVisible(false);
        stopSound();
    });
    // The lambda holds its own handle to the image. If the popup reopens during the fade,
    // `blurImage_` is already another picture, and that one must stay.
    animate(blurImage_, {.alpha = 0}, backdropFadeTime, [image = blurImage_] { image.remove(); });
    destroyAlbum({});
    if (hideCallback_) hideCallback_();
}

void BuyingPopup::setPrice() const {
    const Text label = sceneFiller_.text("text_buy_cat");
    const Object coin = sceneFiller_.element("coins_buy_cat");
    const Object bracket = sceneFiller_.element("text_buy_cat2");
    const bool priced = forSale(playlist());
    for (const Object& part : {Object(label), coin, bracket}) part.setVisible(priced);
    sceneFiller_.element("text_nothing_to_buy").setVisible(!priced);

    const int price = playlist().price;
    label.setText(kit_.words.getText("get_cat") + " (" +
                  (price > 0 ? std::to_string(price) : kit_.words.getText("free")));
    const double gap = kit_.layout.findFrame("name_category", frames).number("x_icn");
    // The text has to be set by now, because its width places the coin: a label centred at 100 and
    // 80 wide, with a gap of 20, puts the coin at 160. The bracket then follows the coin, with its
    // layout x as the offset.
    coin.moveTo({label.x() + label.width() / 2 + gap, homeFrame(kit_, "coins_buy_cat").y});
    bracket.setX(coin.x() + kit_.layout.findFrame("text_buy_cat2", frames).x);
}

void BuyingPopup::drawCongrats() {
    congrats_ = Group::create(group_);
    const auto draw = [this](const LayoutFrame& frame, const char* textKey) {
        Text::create(congrats_, {.text = kit_.words.getText(frame.text(textKey)),
                                 .x = frame.x,
                                 .y = frame.y,
                                 .w = frame.number("width", 0),
                                 .font = kit_.fd.getFont(frame.text("font")),
                                 .fontSize = frame.number("fontSize"),
                                 .align = frame.align(),
                                 .color = black});
    };
    draw(homeFrame(kit_, "congrats_title"), "text");
    // `show` may have moved `id_` from the finished playlist to one for sale, and the words are
    // chosen by the playlist now on show.
    draw(homeFrame(kit_, "congrats_desc"), forSale(playlist()) ? "text" : "text_nothing_to_buy");
}

void BuyingPopup::drawAlbum(PageTurn turn) {
    loadingTimer_.cancel();
    // The loading popup appears only if the card takes longer than the delay. The timer starts
    // before `create`, so that a card that is ready at once can still cancel it.
    loadingTimer_ = after(loadingDelay, [this] { loadingPopup_.show(); });
    album_ = std::make_unique<AlbumPreview>(kit_, cards_);
    album_->create(playlist(), turn, [this] { onAlbumReady(); });
    sceneFiller_.element("btn_prev").setVisible(canSwipe(PageDirection::Previous).has_value());
    sceneFiller_.element("btn_next").setVisible(canSwipe(PageDirection::Next).has_value());
}

void BuyingPopup::onAlbumReady() {
    loadingTimer_.cancel();
    loadingPopup_.hide();
    switching_ = false;
    if (const auto& paths = playlist().previewPaths; paths && paths->audio) launchSound(*paths->audio);
}

// The old card moves to `leavingAlbum_`, which keeps it alive while it leaves. `album_` is empty
// from here until `drawAlbum`, and `onTouch` relies on that. The snap is stopped so that it does
// not pull the leaving card back to the middle.
void BuyingPopup::destroyAlbum(PageTurn turn) {
    if (!album_) return;
    snapping_.cancel();
    leavingAlbum_ = std::move(album_);
    leavingAlbum_->destroy(turn);
}

void BuyingPopup::swipe(PageDirection direction) {
    destroyAlbum({direction, true});
}

// Walks from `id_` until the catalogue has no playlist at the next position. From 3, with 4
// unlocked and 5 locked, the next page is 5; there is no wrapping round at the ends.
std::optional<int> BuyingPopup::canSwipe(PageDirection direction) const {
    const int step = static_cast<int>(direction);
    for (int at = id_ + step; const Category* other = downloadManager_.getCategory(at); at += step) {
        if (!other->state.unlocked) return at;
    }
    return std::nullopt;
}

// The answer tells whether a page exists that way, not whether it was turned: while `switching_`
// is set, `switchActive` does nothing and this still returns true.
bool BuyingPopup::turnPage(PageTurn turn) {
    const auto position = canSwipe(turn.direction);
    if (position) switchActive(*position, turn);
    return position.has_value();
}

void BuyingPopup::switchActive(int position, PageTurn turn) {
    if (!active_ || switching_) return;
    kit_.audio.play(kit_.sounds.scratch);
    id_ = position;
    setPrice();
    switching_ = true;
    stopSound();
    destroyAlbum(turn);
    // After a swipe the next card is drawn at once. After a button press it waits for the
    // transition time, and `switching_` stays set all through, so further presses are ignored.
    if (turn.swiped) {
        drawAlbum(turn);
    } else {
        nextAlbum_ = after(kit_.config.categoryTransitionTime, [this, turn] { drawAlbum(turn); });
    }
}

void BuyingPopup::onTouch(const Touch& touch) {
    if (!album_ || switching_) return;
    if (touch.phase == Touch::Phase::Began) {
        snapping_.cancel();
        swiping_ = true;
        // A card caught while snapping back may be off the middle. The drag goes on from where it
        // was caught, so it does not jump.
        oldAlbumX_ = album_->group().x();
        // The finger may lift over a button or the top bar, and the drag must still end.
        sceneFiller_.element("overlay").keepTouch();
    } else if (swiping_) {
        dragCard(touch);
    }
}

void BuyingPopup::dragCard(const Touch& touch) {
    const Config& config = kit_.config;
    // Read before this event moves the card, so on the first move of a drag it is still 0 and
    // cannot confirm anything.
    const double moved = album_->group().x() - oldAlbumX_;
    const double fromMiddle = touch.at.x - kit_.display.centre().x;
    // The product is positive when card and finger are on the same side. With the middle at 160, a
    // card moved 12 to the right and a finger at 190 give 12 * 30 > 0 and 30 > 20, which confirms;
    // a finger at 175 is too near.
    const bool confirmed = moved * fromMiddle > 0 && std::abs(fromMiddle) > swipeConfirmDistance;

    if (touch.phase == Touch::Phase::Moved) {
        album_->group().setX(oldAlbumX_ + (touch.at.x - touch.start.x) * config.swipeScale);
        // With a least distance of 40, the finger must be more than 100 from the middle.
        if (confirmed && std::abs(fromMiddle) > swipeAtOnceFactor * config.swipeMinDistance)
            launchSwipe(touch);
    } else if (touch.phase == Touch::Phase::Ended && confirmed && std::abs(moved) > config.swipeMinDistance) {
        launchSwipe(touch);
    } else {
        snapBack();
    }
}

void BuyingPopup::launchSwipe(const Touch& touch) {
    // Cleared first, so that the rest of the same drag no longer moves a card.
    swiping_ = false;
    const bool found = touch.at.x > touch.start.x ? prevBtn(true) : nextBtn(true);
    if (!found) snapBack();
}

void BuyingPopup::snapBack() {
    swiping_ = false;
    snapping_ =
        animate(album_->group(), {.x = 0}, {.time = kit_.config.swipeTime, .easing = Easing::OutBack});
}

void BuyingPopup::closeBtn() {
    kit_.log("BUYPOPUP", fmt::format("Close: {} -{}", switching_, swiping_));
    if (!switching_ && !swiping_) hide();
}

void BuyingPopup::buyCategory() {
    // The group stays visible while it fades out, and a tap in that time must not buy again.
    if (!active_) return;
    Category& bought = playlist();
    if (!forSale(bought)) return hide();

    const int price = bought.price;
    if (kit_.profile.credits() < price) return topbar_.notEnoughCoins(*this);

    // The playlist is saved before its price, so that a run that ends in between costs the player nothing.
    bought.state.unlocked = true;
    downloadManager_.saveCategoriesState();
    kit_.profile.addCredits(-price);
    kit_.analytics.designEvent("category:unlock:" + bought.id, price);
    // `hide` also hides the loading popup, so it has to come before `openBought` shows it.
    hide();
    gameState_.save();
    openBought(bought);
}

void BuyingPopup::openBought(Category& bought) {
    loadingPopup_.show();
    gameState_.switchCategory(opening_, bought.iterator, [this](const Song& song) {
        loadingPopup_.hide();
        if (song) kit_.utils.switchScene("game");
    });
    // The callback may already have run and hidden the loading popup, and then there is nothing
    // left to wait for.
    if (!loadingPopup_.active()) return;
    // The songs list is asked for until it comes, but the other playlists must stay within reach meanwhile.
    bought.readSongsList(opening_.guard([this](bool read) {
        // A failed read ends the display of the wait here; after a good one the callback above
        // does it.
        if (!read) loadingPopup_.hide();
    }));
}

// The cancelled callback would have hidden the loading popup, so that is done here instead.
void BuyingPopup::stopWaiting() {
    opening_.cancelAll();
    loadingPopup_.hide();
}

void BuyingPopup::launchSound(const FileRef& file) {
    previewFile_ = kit_.audio.loadStream(file);
    previewChannel_ = kit_.audio.play(previewFile_);
}

void BuyingPopup::stopSound() {
    // The file goes along with the channel, because the preview may have ended and the channel may
    // be playing something else.
    stopIfStillOn(kit_.audio, previewChannel_, previewFile_);
    previewFile_ = nullptr;
}

}  // namespace game
