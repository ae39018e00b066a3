/*
 * Shows one app offer at a time: the reward, the app's icon and a download button. setOffer stores
 * a copy of the offer, and appear then writes the amount and icon from it, so the offer has to be
 * set before the popup is opened. The coins are asked of the shop's free offers each time they are
 * needed and are not stored here. After a payment, moveOnTo swaps the offer at once but delays the
 * visible text until the panel has faded.
 */
#include "game/shop/incentive_popup.hpp"

#include "game/online/maker_service.hpp"
#include "game/shop/shop.hpp"
#include "game/shop/shop_style.hpp"
#include "game/toolkit/cover.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {
namespace {

// Height over width: a panel 200 wide is 220 high.
constexpr double panelRatio = 1.1;
/// Longer than the closing fade.
constexpr Millis outOfSight = 200ms;

}  // namespace

// Builds the panel before any offer is set, so the icon starts as the placeholder and the amount
// is that of the first app in the maker's list, or of a default IncentiveApp when the list is
// empty.
IncentivePopup::IncentivePopup(const Toolkit& kit, Shop& shop)
    : SlotPopup(kit.display, kit.currentPopUp, "downPopup"), kit_(kit), shop_(shop) {
    const Point centre = kit_.display.centre();
    const double width = shop_style::panelShare * kit_.display.width();
    const double height = panelRatio * width;
    const double inner = shop_style::innerShare * width;
    // Turns a share of the panel's height, counted from its top, into a screen position. With the
    // centre at 240 and a height of 220, row(0.5) is 240 and row(0.86) is 319.2.
    const auto row = [&](double share) { return centre.y + (share - 0.5) * height; };

    const Image backg =
        Image::create(panel(), "images/bg_popup_gift.png", {centre.x, centre.y, width, height});
    // Within the panel, so that nothing above it cuts a text of the screen behind.
    Image::create(panel(), "images/coins_title.png", {centre.x, row(0.135)});
    const Text text1 = Text::create(panel(), {.text = kit_.words.getText("incentive"),
                                              .x = centre.x,
                                              .y = row(0.735),
                                              .font = kit_.fd.getFont("m"),
                                              .fontSize = 9,
                                              .color = shop_style::titleColor,
                                              .maxWidth = inner});
    kit_.words.addFollower(text1, "incentive");
    // Created without words, because showAmount composes the line around the number. It is no
    // follower of a single word key; appear writes it afresh at each opening.
    text2_ = Text::create(panel(), {.x = centre.x,
                                    .y = row(0.29),
                                    .font = kit_.fd.getFont("b"),
                                    .fontSize = 18,
                                    .color = shop_style::titleColor,
                                    .maxWidth = inner});
    // Must exist before showIcon, which empties it and takes the icon's size from its width.
    logoHolder_ = Group::createSized(panel(), {centre.x, row(0.54), 0.32 * width, 0.32 * width});
    showIcon();

    const double buttonWidth = 0.72 * width;
    createDownloadButton({centre.x, row(0.86), buttonWidth, 0.2 * buttonWidth});
    createCloseButton(backg, [this] { CloseIcPopup(); });

    const auto& apps = shop_.maker().offers().incentiveApps();
    showAmount(shop_.freeOffers().priceOf(apps.empty() ? IncentiveApp() : apps.front()));
}

// A null offer empties offer_, after which target gives "" and price gives 0.
void IncentivePopup::setOffer(const IncentiveApp* offer) {
    offer_ = offer != nullptr ? std::optional(*offer) : std::nullopt;
}

std::string IncentivePopup::target() const {
    return offer_ ? offer_->link : "";
}

int IncentivePopup::price() const {
    return offer_ ? shop_.freeOffers().priceOf(*offer_) : 0;
}

// The amount and icon are redrawn on every opening, since the offer may have been replaced while
// the popup was hidden.
void IncentivePopup::appear() {
    fadeIn();
    shop_.earlierScreens.coinZoneTouchable.emit(false);
    kit_.log("INCENTIVE", fmt::format("Price: {}", price()));
    showAmount(price());
    showIcon();
}

void IncentivePopup::disappear() {
    shop_.earlierScreens.coinZoneTouchable.emit(true);
    fadeOut();
}

void IncentivePopup::LaggedTextMaj() const {
    showAmount(price());
}

// The offer changes first, so target and price answer for the next app at once, while the old
// amount stays on the fading panel for 200 ms. The delayed call reads price again instead of
// keeping `next`, so the pointer need not outlive this call. The icon waits for the next appear.
void IncentivePopup::moveOnTo(const IncentiveApp* next) {
    setOffer(next);
    if (next != nullptr) after(outOfSight, [this] { LaggedTextMaj(); });
    CloseIcPopup();
}

void IncentivePopup::createDownloadButton(Box box) {
    const Button downBtn = Button::create(panel(), {.box = box,
                                                    .defaultFile = "images/free_coins_normal.png",
                                                    .overFile = "images/free_coins_hover.png",
                                                    .label = kit_.words.getText("btn_download"),
                                                    .font = kit_.fd.getFont("m"),
                                                    .fontSize = 12,
                                                    .labelOffset = shop_style::aboveLip});
    downBtn.setName("downBtn");
    downBtn.onRelease(*this, [this] { DownloadIncentive(); });
    kit_.words.addFollower(downBtn, "btn_download");
}

void IncentivePopup::showAmount(int coins) const {
    text2_.setText(
        fmt::format("{}{}{}", kit_.words.getText("incentive_2"), coins, kit_.words.getText("incentive_3")));
}

// Old children go first, or icons would pile up with each opening. Without an offer, or with one
// that has no filename, appLogo stays empty and the placeholder is used. Positions are local to
// the holder: a side of 64 puts the icon's centre at 32, 32.
void IncentivePopup::showIcon() {
    logoHolder_.removeChildren();
    const double side = logoHolder_.width();
    std::optional<FileRef> appLogo;
    if (offer_ && offer_->filename) appLogo = inDocuments(*offer_->filename);
    createImageOr(logoHolder_, appLogo, "images/placeholder.png", {side / 2, side / 2, side, side});
}

// When the offer is followed successfully the popup stays open; moveOnTo closes it after a
// payment.
void IncentivePopup::DownloadIncentive() {
    // An offer that has been withdrawn would pay nothing.
    if (!offer_ || !shop_.freeOffers().follow(*offer_)) CloseIcPopup();
}

}  // namespace game
