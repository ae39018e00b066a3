/*
 * Shows one playlist at a time with its button, pagers and music preview, in a form that sells or
 * one that congratulates. Opening clears what was there, builds the controls and then the pages,
 * and ends in showPage, which also runs after each turn. The current playlist is read through
 * pages_, so that must exist while the controls can be touched. Button presses leave as chosen or
 * resetChosen; payment and starting a level are left to whoever listens. Closing fades the group
 * and then calls remove.
 */
#include "game/legacy/home/playlist_popup.hpp"

#include <utility>

#include "engine/display/shape.hpp"
#include "game/foundation/text_helpers.hpp"
#include "game/legacy/content/catalogue_loader.hpp"
#include "game/legacy/playback/music_manager.hpp"
#include "game/legacy/state.hpp"
#include "game/screens/home/blurred_backdrop.hpp"
#include "game/toolkit/home_frames.hpp"
#include "game/toolkit/screen_helpers.hpp"

namespace game::legacy {
namespace {

constexpr Millis fadeTime = 150ms;
constexpr double endBlurSize = 20;
constexpr Color overlayColor{0.95, 0.9, 0.83};
constexpr double overlayAlpha = 0.7;
constexpr int rewindPlays = 2;

}  // namespace

PlaylistPopup::PlaylistPopup(const Context& context, const Group& view)
    : Owner(context.kit.scheduler), context_(context), kit_(context.kit), group_(Group::create(view)) {
    group_.setName("playlist_popup");
}

void PlaylistPopup::PopUpBuyCategory(int position) {
    // The flag stays set until the closing fade is over, so an offer made during the fade is
    // ignored too. PopUpEndCategory has no such test and replaces an open popup.
    if (context_.session.IsCatPopUpDrawn) return;
    open(PopupForm::Buy, position);
    // Comes after open, whose showPage has just written the price as a number.
    if (playlist().locked && playlist().price <= 0) button_->showPrice(kit_.words.getText("free"));
}

void PlaylistPopup::PopUpEndCategory(int position) {
    open(PopupForm::End, position);
    drawCongratulation();
}

void PlaylistPopup::ClosePopUpBuy() {
    context_.library.LangJustChanged = false;
    // With another popup in the slot, this one stays open beneath it.
    if (!pages_ || !kit_.currentPopUp.empty()) return;
    // Must come before the reset, because the preview is looked up by the current page.
    stopPreview();
    pages_.reset();
    // During the fade the controls are still visible, and their handlers would use pages_, which
    // is gone.
    controls_.setTouchable(false);
    animate(group_, {.alpha = 0}, fadeTime, [this] { remove(); });
    closing.emit();
}

// Works at once, without a fade, and can be called with nothing open.
void PlaylistPopup::remove() {
    if (pages_) stopPreview();
    cancelAll();
    pages_.reset();
    group_.removeChildren();
    context_.session.IsCatPopUpDrawn = false;
}

void PlaylistPopup::open(PopupForm form, int position) {
    remove();
    // Set after remove, which clears it.
    context_.session.IsCatPopUpDrawn = true;
    group_.setAlpha(1);
    createBackdrop(form);

    controls_ = Group::create(group_);
    createCloseButton(form);
    // Built anew at each opening, since remove has taken the old button's display objects out of
    // the group.
    button_.emplace(kit_, controls_).button().onRelease(*this, [this] { onButtonRelease(); });
    next_ = createPager(form, "btn_next_cat", "images/popup_playlist/btn_next_playlist.png",
                        ReleaseNextCatPopUp());
    previous_ = createPager(form, "btn_prev_cat", "images/popup_playlist/btn_previous_playlist.png",
                            ReleasePrevCatPopUp());
    pages_.emplace(kit_, context_.library, group_, form, position);

    // The playlist music gives way only if there is a preview to play in its place.
    if (context_.loader.preview(position)) context_.mManager.stop();
    showPage();
}

void PlaylistPopup::createBackdrop(PopupForm form) const {
    createBlurredBackdrop(kit_, group_, form == PopupForm::Buy ? backdropBlurSize : endBlurSize);
    Shape::rect(group_, homeFrame(kit_, "overlay_pop").box(), overlayColor).setAlpha(overlayAlpha);
}

void PlaylistPopup::createCloseButton(PopupForm form) {
    const Image cross = Image::create(controls_, "images/popup_playlist/btn_close_playlist.png",
                                      homeFrame(kit_, "close_buy_cat").box());
    createTouchZone(*this, cross, controls_, {.scale = form == PopupForm::Buy ? 4.0 : 2.0},
                    [this] { ClosePopUpBuy(); });
}

Group PlaylistPopup::createPager(PopupForm form, const char* frameName, const char* image,
                                 const Callback& turn) {
    const LayoutFrame& frame = homeFrame(kit_, frameName);
    // Button and touch zone share this group, so setting its alpha affects both.
    Group pager = Group::create(controls_);
    const Button button = Button::create(pager, {.box = frame.box(), .defaultFile = image});
    button.setName(frameName);
    button.onRelease(*this, turn);
    // Behind the button, which takes its own taps, so that one press acts once.
    createTouchZone(*this, button, pager, {.xScale = 5, .yScale = form == PopupForm::Buy ? 5.0 : 2.0}, turn)
        .toBack();
    if (form == PopupForm::End) button.setY(frame.number("y_end"));
    return pager;
}

void PlaylistPopup::drawCongratulation() const {
    const auto write = [this](const char* frameName, std::string text, const char* font, double size) {
        const LayoutFrame& frame = homeFrame(kit_, frameName);
        Text::create(group_, {.text = std::move(text),
                              .x = frame.x,
                              .y = frame.y,
                              .font = kit_.fd.getFont(font),
                              .fontSize = size,
                              .color = black,
                              .maxWidth = frame.number("maxWidth")});
    };
    write("titre_end_cat", kit_.words.getText("congrats"), "b", 25);
    // Names the playlist the popup opens on, which is the one offered next and not the one just
    // finished. The text is not rewritten when the page turns.
    write("titre_end_cat2", fillPlaceholder(kit_.words.getText("cat_end_title"), playlist().name), "m", 13);
    write("titre_end_cat3", kit_.words.getText("cat_end_title2"), "m", 9);
}

Callback PlaylistPopup::ReleaseNextCatPopUp(Millis time) {
    return [this, time] { turnPage(1, time); };
}

Callback PlaylistPopup::ReleasePrevCatPopUp(Millis time) {
    return [this, time] { turnPage(-1, time); };
}

void PlaylistPopup::turnPage(int step, Millis time) {
    // The zone and the button both end up here, and a press towards a missing neighbour or during
    // a turn has no effect.
    if (pages_->turning() || !pages_->has(pages_->page() + step)) return;
    (step > 0 ? previous_ : next_).setAlpha(1);
    // Asked while page() is still the page being left, so the rewind sounds only if that playlist
    // had a preview.
    if (stopPreview()) playRewind();
    pages_->turn(step, time, [this] {
        // The page has changed by now, so this looks for the new playlist's preview; if it has
        // one, the rewind is cut off before the preview starts.
        stopPreview();
        showPage();
    });
}

void PlaylistPopup::showPage() {
    previous_.setAlpha(pages_->has(pages_->page() - 1) ? 1 : 0);
    next_.setAlpha(pages_->has(pages_->page() + 1) ? 1 : 0);
    // Locked is tested first, so a locked playlist shows its price even if it is marked finished.
    if (playlist().locked) {
        button_->showPrice(std::to_string(playlist().price));
    } else if (playlist().finished) {
        button_->showReset();
    } else {
        button_->showPlay();
    }
    playPreview();
}

void PlaylistPopup::onButtonRelease() {
    // Half-way through a turn the covers are those of one playlist and the price that of another.
    if (pages_->turning()) return;
    // Copied now, because ClosePopUpBuy may destroy the pages before the signal is sent.
    const int position = pages_->page();
    if (playlist().locked || !playlist().finished) {
        // The popup stays open here, so that a listener can still refuse, for instance when coins
        // are short.
        chosen.emit(position);
    } else {
        ClosePopUpBuy();
        resetChosen.emit(position);
    }
}

const ListedPlaylist& PlaylistPopup::playlist() const {
    return context_.library.listedAt(pages_->page());
}

void PlaylistPopup::playPreview() const {
    if (const Sound music = context_.loader.preview(pages_->page())) kit_.audio.play(music, {.loop = true});
}

// The answer tells whether the current page has a preview, not whether it was sounding. When it
// has one, every sound is stopped, not just the preview.
bool PlaylistPopup::stopPreview() const {
    if (!context_.loader.preview(pages_->page())) return false;
    kit_.audio.stopAll();
    return true;
}

void PlaylistPopup::playRewind() const {
    const Sound rewind = context_.loader.currRewind();
    if (!rewind) return;
    // Looping with a duration of two lengths plays the sound twice: a rewind of 400 ms runs for
    // 800. It takes the channel after the music's current one.
    kit_.audio.play(rewind, {.channel = context_.mManager.currentChannel() + 1,
                             .duration = rewindPlays * rewind->length(),
                             .loop = true});
}

}  // namespace game::legacy
