/*
 * Builds the whole premium panel once, in the constructor, and reuses it for each appearance.
 * `appear` takes the popup slot, locks the close button and slides the panel in; one-second ticks
 * then count down and unlock the button. That button's enabled state is also what `disappear`
 * checks, so it serves as the popup's only record of whether it may close. The caller's callback
 * waits in `popupCallback_` until the panel has slid out.
 */
#include "game/shop/premium_popup.hpp"

#include <array>

#include "game/online/maker_service.hpp"
#include "game/shop/shop.hpp"
#include "game/toolkit/custom_text.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {
namespace {

constexpr const char* tag = "PREMIUM";
constexpr const char* fallbackPrice = "1.79€";
constexpr int countdownSeconds = 3;
/// The last advantage is one of this many two-line sales pitches, picked at random.
constexpr int pitchCount = 3;
constexpr int minFontSize = 5;
constexpr Millis slideTime = 400ms;
constexpr Color bannerColor{200 / 255.0, 30 / 255.0, 10 / 255.0};

std::string picture(std::string_view name) {
    return fmt::format("images/popup_premium/{}.png", name);
}

/// The largest size, up to the frame's own, at which the text fits the width.
double fitted(const Display& display, const std::string& text, const std::string& font,
              const LayoutFrame& frame, double width) {
    return customText::fontSize(display, text, font, width, static_cast<int>(frame.number("font_size")),
                                minFontSize);
}

}  // namespace

PremiumPopup::PremiumPopup(const Toolkit& kit, Shop& shop)
    : SlotPopup(kit.display, kit.currentPopUp, "premiumPopup"),
      kit_(kit),
      shop_(shop),
      showing_(kit.scheduler) {
    Image::create(panel(), picture("bg_popup_premium"), frame("bg_premium").box());
    Image::create(panel(), picture("logo_premium"), frame("top_img").box());
    createBanner();
    createCountdown();
    createAdvantages();
    createUpgradeButton();
    panel().setX(frame("pop_up_group_premium").number("x_depart"));
}

void PremiumPopup::appear(const Owner& owner, Callback callback) {
    // Must come before the callback is stored, because the plain `appear` clears `popupCallback_`.
    appear();
    if (callback) popupCallback_ = owner.guard(std::move(callback));
}

void PremiumPopup::appear() {
    // An appearance started without a callback must not inherit one left by an earlier appearance.
    popupCallback_ = {};
    takeSlot();
    shop_.earlierScreens.coinZoneTouchable.emit(false);

    // Stops the slide and ticks of an earlier appearance, which would otherwise lower the same
    // `countdown_` alongside the new ones and unlock the button too soon.
    showing_.cancelAll();
    countdown_ = countdownSeconds;
    txtCountdown_.setText(std::to_string(countdown_));
    closeX_.setAlpha(0);
    closeBtn_.setEnabled(false);

    const LayoutFrame& slide = frame("pop_up_group_premium");
    panel().setAlpha(1);
    // A closed panel rests at `x_end`, so each slide has to be put back to its starting place
    // first.
    panel().setX(slide.number("x_depart"));
    showing_.animate(panel(), {.x = slide.x}, slideTime, [this] {
        DecreaseTime();
        // One tick more than the count needs; the last finds it over and only repeats the end.
        showing_.every(
            1s, [this] { DecreaseTime(); }, countdownSeconds + 1);
    });
}

void PremiumPopup::disappear() {
    if (!active() || !closable()) return;
    // This makes `closable` false, so a second call during the slide out returns at once and
    // neither leaves the slot nor signals the coin box again.
    closeBtn_.setEnabled(false);
    // Undoes the `false` that `appear` emitted; the two must stay paired, or the coin box stays
    // deaf to taps.
    shop_.earlierScreens.coinZoneTouchable.emit(true);
    showing_.animate(closeX_, {.alpha = 0}, slideTime);
    showing_.animate(panel(), {.x = frame("pop_up_group_premium").number("x_end")}, slideTime);
    leaveSlot(slideTime, [this] {
        panel().setAlpha(0);
        // The member is emptied before the call, so the callback may open the offer again with a
        // new callback without having that one wiped or being overwritten while it runs.
        if (const Callback closed = std::exchange(popupCallback_, {})) closed();
    });
}

void PremiumPopup::ClosePopUpPremium() {
    kit_.log.print("Close");
    disappear();
}

void PremiumPopup::destroy() {
    group().removeChildren();
}

const LayoutFrame& PremiumPopup::frame(std::string_view name) const {
    return kit_.layout.getFrame(name, "scripts.ui.premium_popup");
}

void PremiumPopup::createBanner() const {
    const LayoutFrame& banner = frame("txt_bandeau");
    Text::create(panel(), {.text = kit_.firstLaunch.myCountry == "ru" ? "Премиум" : "PREMIUM",
                           .x = banner.x,
                           .y = banner.y,
                           .w = banner.w,
                           .font = kit_.fd.getFont("b"),
                           .fontSize = 23,
                           .align = Align::Centre,
                           .color = bannerColor});
}

// The number and the cross are separate objects laid out from the close button's frame. `appear`
// hides the cross and shows the number; `DecreaseTime` swaps them when the count is over.
void PremiumPopup::createCountdown() {
    const LayoutFrame& close = frame("close_button_premium");
    closeBtn_ = Button::create(panel(), {.box = close.box(), .defaultFile = picture("btn_close_empty")});
    closeBtn_.setName(close.name);
    closeBtn_.setEnabled(false);
    closeBtn_.onRelease(*this, [this] { ClosePopUpPremium(); });
    txtCountdown_ = Text::create(panel(), {.x = close.x + close.number("ecart_X"),
                                           .y = close.y + 1,
                                           .font = kit_.fd.getFont("b"),
                                           .fontSize = 15});
    closeX_ = Image::create(
        panel(), picture("icon_x"),
        {close.number("x_cross"), close.number("y_cross"), close.number("w_cross"), close.number("h_cross")});
}

// Places five lines, each measured from the one above. With a frame y of 100, `ecart` 30,
// `ecart_logo` 10 and `interligne` 15, they stand at 100, 130, 140, 170 and 185.
void PremiumPopup::createAdvantages() const {
    const LayoutFrame& list = frame("premium_advantages_text");
    const LayoutFrame& check = frame("check_premium");
    const std::string font = kit_.fd.getFont("b");
    const auto sizeOf = [&](const std::string& key) {
        return fitted(kit_.display, kit_.words.getText(key), font, list, list.w);
    };
    const auto sentence = [&](const std::string& key, double y, double size) {
        Text text = Text::create(panel(), {.text = kit_.words.getText(key),
                                           .x = list.x,
                                           .y = y,
                                           .h = list.h,
                                           .font = font,
                                           .fontSize = size,
                                           .align = Align::Centre,
                                           .maxWidth = list.w});
        kit_.words.addFollower(text, key);
        return text;
    };

    // Drawn while building, so one popup object keeps its pitch for all its appearances; a rebuilt
    // popup draws again. A draw of 2 gives the keys `prem_2_1` and `prem_2_2`.
    const int pitch = kit_.random.between(1, pitchCount);
    const std::string first = fmt::format("prem_{}_1", pitch);
    const std::string second = fmt::format("prem_{}_2", pitch);
    // Both halves of the pitch get the size fitted to the longer one, so they match; on a tie the
    // first decides.
    const bool secondIsLonger = qlen(kit_.words.getText(second)) > qlen(kit_.words.getText(first));
    const double pitchSize = sizeOf(secondIsLonger ? second : first);

    const double gap = list.number("ecart");
    const double third = list.y + gap + list.number("ecart_logo");
    const std::array checked{sentence("prem_credits", list.y, sizeOf("prem_credits")),
                             sentence("prem_pub", list.y + gap, sizeOf("prem_pub")),
                             sentence("prem_imo_btn", third, sizeOf("prem_imo_btn")),
                             sentence(first, third + gap, pitchSize)};
    // Left out of `checked` because it continues the line above and gets no tick of its own.
    sentence(second, third + gap + list.number("interligne"), pitchSize);
    for (const Text& text : checked) {
        // `x` is the middle of a centred text, so half the width leads back to its left edge, and
        // `check.x` is an offset from there. A text at 160 that is 100 wide, with an offset of
        // -15, puts the tick at 95.
        Image::create(panel(), picture("check"),
                      {text.x() - text.width() / 2 + check.x, text.y(), check.w, check.h});
    }
}

void PremiumPopup::createUpgradeButton() {
    const LayoutFrame& place = frame("pop_up_button_premium");
    const Button upgradeBtn = Button::create(
        panel(),
        {.box = place.box(), .defaultFile = place.text("path"), .overFile = place.text("path_over")});
    upgradeBtn.setName(place.name);
    upgradeBtn.onRelease(*this, [this] { upgrade(); });

    // Captions are children of the button, so their frames are relative to it. The size is fitted
    // to the button's width, not to the line's own `w`.
    const auto caption = [&](const LayoutFrame& line, const std::string& text, const std::string& font) {
        return Text::create(upgradeBtn, {.text = text,
                                         .x = line.x,
                                         .y = line.y,
                                         .w = line.w,
                                         .h = line.h,
                                         .font = font,
                                         .fontSize = fitted(kit_.display, text, font, line, place.w),
                                         .align = Align::Centre});
    };
    caption(frame("upgrade_text1"), kit_.words.getText("prem_btn"), kit_.fd.getFont("b"));
    // Read once, while building: a price that arrives later shows only in a rebuilt popup. Without
    // a price the caption reads "(1.79€)".
    const std::string price = shop_.maker().PriceInApp(inapps::premium).value_or(fallbackPrice);
    caption(frame("upgrade_text2"), "(" + price + ")", "");
}

// Shows the count, then lowers it. From 3, the call at the end of the slide shows 3 again, and the
// first two ticks show 2 and 1. The third tick finds 0, clears the number and unlocks the button.
// Calling it again after that changes nothing.
void PremiumPopup::DecreaseTime() {
    if (countdown_ > 0) return txtCountdown_.setText(std::to_string(countdown_--));
    txtCountdown_.setText("");
    closeX_.setAlpha(1);
    closeBtn_.setEnabled(true);
}

void PremiumPopup::upgrade() {
    if (!active()) return;
    const InappProduct& product = inapps::at(kit_.config, inapps::premium);
    // An empty `error` means success. The answer can also come before `buy` returns, when the
    // purchase is refused on the spot.
    shop_.storeManager().buy(*this, product, [this](std::optional<PurchaseError> error) {
        // The store manager has already saved the upgrade with its coins.
        kit_.log(tag, error ? fmt::format("err: {}", reasonOf(*error)) : "Profile buy premium");
        ClosePopUpPremium();
    });
}

}  // namespace game
