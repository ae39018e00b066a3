/*
 * Builds the popup for free coins once, in the constructor, and fits it to the offers at each
 * `appear`. Two backgrounds share one centre; `arrange` shows one of them, hides rows without an
 * offer and shifts the rest. Taps on rate, video and share go to the shop's `FreeOffers`, which
 * also does the paying, while a tap on download opens another popup. While this one is open the
 * coin zone of the earlier screens is told not to take touches, and `disappear` gives them back.
 */
#include "game/shop/gift_popup.hpp"

#include <algorithm>

#include "game/shop/shop.hpp"
#include "game/shop/shop_style.hpp"
#include "game/toolkit/home_frames.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {
namespace {

/// Height over width of the two panels, and of a button.
constexpr double tallRatio = 363.0 / 261;
// At a width of 261 the panels are 363 and 250 high.
constexpr double shortRatio = 250.0 / 261;
constexpr double buttonRatio = 42.0 / 240;
constexpr double spentAlpha = 0.5;

std::string plus(int coins) {
    return fmt::format("+{}", coins);
}

// A spent offer stays in its row, half transparent and without response.
void setOffered(const Button& button, bool offered) {
    button.setEnabled(offered);
    button.face().setAlpha(offered ? 1 : spentAlpha);
}

}  // namespace

// What sets one offer's row apart from the others; `createOffer` adds the size, font and pictures
// that they share.
struct GiftPopup::OfferLook {
    const char* name;
    const char* labelKey;
    double rowsAboveBottom;  ///< In button heights.
    int coins;
    const char* coinPicture;
    Box coin;  ///< Within the button.
    // How far the label and the amount stand above the button's middle.
    double amountLift;
};

GiftPopup::GiftPopup(const Toolkit& kit, Shop& shop)
    : SlotPopup(kit.display, kit.currentPopUp, "giftPopup"), kit_(kit), shop_(shop) {
    const double width = shop_style::panelShare * kit_.display.width();
    const Point centre = popupCentre(kit_, width * tallRatio);
    // The backgrounds come first: heading, buttons and close button all take their places from
    // `backg_`, even while the short panel is the one on show.
    backg_ = Image::create(panel(), "images/bg_popup_freecredits.png",
                           {centre.x, centre.y, width, width * tallRatio});
    backg2_ = Image::create(panel(), "images/bg_popup_freecredits2.png",
                            {centre.x, centre.y, width, width * shortRatio});
    createHeading();
    createOffers();
    closeBtn_ = createCloseButton(backg_, [this] { CloseGiftPopup(); });
    kit_.words.onTradExceptions(*this, [this](const std::string& lang) { shrinkLongLabels(lang); });
}

void GiftPopup::appear(const Owner& owner, Callback closeCallback) {
    // An empty callback is stored empty and not wrapped, so that the test in `disappear` still
    // recognises it.
    closeCallback_ = closeCallback ? Callback(owner.guard(std::move(closeCallback))) : Callback();
    fadeIn();
    shop_.earlierScreens.coinZoneTouchable.emit(false);
    // Done at each opening, since an app, a video or a flag may have changed since the last one.
    arrange();
}

void GiftPopup::disappear() {
    shop_.earlierScreens.coinZoneTouchable.emit(true);
    fadeOut();
    // Called through a local copy, because the callback may open the popup again and so replace
    // `closeCallback_` while it runs.
    if (const Callback closed = closeCallback_) closed();
}

// The signal goes out before the popup starts to close. A direct call of `disappear` does not send
// it.
void GiftPopup::CloseGiftPopup() {
    shop_.earlierScreens.giftPopupClosing.emit();
    disappear();
}

void GiftPopup::setVideoCallback(const Owner& owner, Callback callback) {
    shop_.freeOffers().setVideoCallback(owner, std::move(callback));
}

void GiftPopup::setDownPrice(std::optional<int> coins) const {
    download_.amount.setText(coins ? plus(*coins) : "+??");
}

// The download button is missing here, as `arrange` hides it when there is no app.
void GiftPopup::refreshButtons() const {
    setOffered(rate_.button, kit_.profile.rateEnabled);
    setOffered(video_.button, kit_.profile.videoEnabled);
    setOffered(share_.button, kit_.profile.fbShareEnabled);
}

const LayoutFrame& GiftPopup::frame(std::string_view name) const {
    return kit_.layout.getFrame(name, "scripts.ui.gift_popup");
}

void GiftPopup::createHeading() {
    heading_ = Group::create(panel());
    // Measures upwards from the panel's middle as a share of its height: with the middle at 300
    // and a height of 400, 0.2 gives 220.
    const auto above = [this](double share) { return backg_.y() - share * backg_.height(); };
    const Size icon = frame("icn_gift").size();
    Image::create(heading_, "images/icon_gift.png", {backg_.x(), above(0.385), icon.w, icon.h});

    const auto sentence = [this](const char* key, const char* font, double y) {
        const Text text = Text::create(heading_, {.text = kit_.words.getText(key),
                                                  .x = backg_.x(),
                                                  .y = y,
                                                  .font = kit_.fd.getFont(font),
                                                  .fontSize = 18,
                                                  .color = shop_style::titleColor,
                                                  .maxWidth = shop_style::innerShare * backg_.width()});
        kit_.words.addFollower(text, key);
    };
    sentence("get_credits", "m", above(0.26));
    sentence("get_credits_2", "b", above(0.2));
}

void GiftPopup::createOffers() {
    buttons_ = Group::create(panel());
    // The same width and height as in `createOffer`; the coins are placed by shares of them, so
    // the two calculations must agree.
    const double w = shop_style::innerShare * backg_.width();
    const double h = w * buttonRatio;
    const LayoutFrame& downloadCoins = frame("coins_80");
    const LayoutFrame& rateCoins = frame("coins_50");
    const LayoutFrame& videoCoins = frame("coins_20");

    // The rows stand at 4.4, 3.2, 2 and 0.8 button heights above the panel's bottom: download,
    // rate, share, video. Each step is 1.2 heights, which leaves a gap of 0.2 between buttons.
    download_ = createOffer({.name = "downloadBtn",
                             .labelKey = "gift_download",
                             .rowsAboveBottom = 4.4,
                             .coins = kit_.config.downloadAppPrice,
                             .coinPicture = "illu_freecoins_50coins",
                             .coin = {0.782 * w, 0.5 * h - 5, downloadCoins.w, downloadCoins.h},
                             .amountLift = 5},
                            [this] { DownloadReflex(); });
    rate_ = createOffer({.name = "rateBtn",
                         .labelKey = "gift_rate",
                         .rowsAboveBottom = 3.2,
                         .coins = kit_.config.ratePrice,
                         .coinPicture = "illu_freecoins_50coins",
                         .coin = {0.8 * w, 0.53 * h, rateCoins.w, rateCoins.h},
                         .amountLift = 5},
                        [this] { shop_.freeOffers().RateAppReflex(); });
    video_ = createOffer({.name = "videoBtn",
                          .labelKey = "gift_video",
                          .rowsAboveBottom = 0.8,
                          .coins = kit_.config.videoPrice,
                          .coinPicture = "illu_freecoins_20coins",
                          .coin = {0.8 * w, 0.5 * h, videoCoins.w, videoCoins.h},
                          .amountLift = 6},
                         [this] { shop_.freeOffers().VideoReflex(); });
    // Replaces the x from `createOffer`, so this button follows the joker popup's layout and not
    // the panel's middle.
    video_.button.setX(kit_.layout.getFrame("background_joker", "scripts.ui.joker_popup").x);
    share_ = createOffer({.name = "fbShareBtn",
                          .labelKey = "gift_share",
                          .rowsAboveBottom = 2,
                          .coins = FreeOffers::sharePrice,
                          .coinPicture = "illu_freecoins_10coins",
                          .coin = {0.8 * w, 0.5 * h, 10, 7},
                          .amountLift = 6},
                         [this] {
                             // The popup closes before the login starts. The share can still be
                             // paid afterwards, because its callbacks belong to `FreeOffers`.
                             CloseGiftPopup();
                             shop_.freeOffers().FbReflex2();
                         });
}

GiftPopup::OfferButton GiftPopup::createOffer(const OfferLook& look, Callback onRelease) const {
    const double w = shop_style::innerShare * backg_.width();
    const double h = w * buttonRatio;
    // A box is placed by its middle, so half the height leads to the edge. With the middle at 300,
    // a height of 400 and buttons 40 high, a row of 2 lies at 500 - 80 = 420.
    const double bottom = backg_.y() + backg_.height() / 2;
    const Button button =
        Button::create(buttons_, {.box = {backg_.x(), bottom - look.rowsAboveBottom * h, w, h},
                                  .defaultFile = "images/btn_inapp_normal.png",
                                  .overFile = "images/btn_inapp_hover.png",
                                  .label = kit_.words.getText(look.labelKey),
                                  .font = kit_.fd.getFont("m"),
                                  .fontSize = 14,
                                  .labelAlign = Align::Left,
                                  // Level with the amount, which stands above the button's middle.
                                  .labelOffset = {4, -look.amountLift},
                                  .labelMaxWidth = 0.62 * w});
    button.setName(look.name);
    button.onRelease(*this, std::move(onRelease));
    kit_.words.addFollower(button, look.labelKey);

    Image::create(button, fmt::format("images/free_credits/{}.png", look.coinPicture), look.coin);
    const Text amount = Text::create(button, {.text = plus(look.coins),
                                              .x = 0.85 * w,
                                              .y = 0.5 * h - look.amountLift,
                                              .font = kit_.fd.getFont("b"),
                                              .fontSize = 14,
                                              .maxWidth = 0.125 * w});
    // Makes x the left edge. On a button 200 wide the amount starts at 170 and may take 25, so it
    // ends by 195.
    amount.setAnchor(0, 0.5);
    return {button, amount};
}

/// The popup takes one of four forms, by whether there is an app to offer and a video to show. The video's
/// row is the tall panel's last: with a video the panel is tall, and without the app its row stays empty.
void GiftPopup::arrange() const {
    // The pointer is used at once and not stored, as the offer may be withdrawn later.
    const IncentiveApp* app = shop_.freeOffers().downloadOffer();
    const bool download = app != nullptr;
    const bool video = shop_.freeOffers().videoReady();
    if (download) {
        const int coins = shop_.freeOffers().priceOf(*app);
        kit_.log("DOWNLOAD", fmt::format("Price: {}", coins));
        setDownPrice(coins);
    }

    backg_.setVisible(video);
    backg2_.setVisible(!video);
    download_.button.setVisible(download);
    video_.button.setVisible(video);

    const LayoutFrame& btns = frame("btns");
    // Rate and share are always shown. With one more offer there are three buttons and the
    // "_3btns" offsets apply; with neither, the plain ones do. With both, the panel is full and
    // nothing shifts.
    const std::string variant = download || video ? "_3btns" : "";
    const bool full = download && video;
    heading_.setY(full ? 0 : frame("icn_gift").number("y_offset" + variant));
    buttons_.setY(full ? 0 : btns.number("green_btns_y_offset" + variant));
    // Starts from the top edge of the tall panel; on the short one, whose top lies lower, the
    // layout's offset is added.
    closeBtn_.setY(backg_.y() - backg_.height() / 2 + (video ? 0 : btns.number("close_y_offset")));
    refreshButtons();

    const Text shareLabel = share_.button.label();
    if (lowerCase(kit_.firstLaunch.lang) == "br")
        shareLabel.setFontSize(std::min(shareLabel.fontSize(), 12.0));
}

void GiftPopup::DownloadReflex() {
    const IncentiveApp* app = shop_.freeOffers().downloadOffer();
    if (app == nullptr) return arrange();  // The service withdrew its offers while the popup was open.
    // The offer is set before the popup appears, so that it opens with this app.
    shop_.downPopup().setOffer(app);
    // Taking the slot closes this popup and hands the darkness on.
    shop_.downPopup().appear();
}

// The codes are compared in capitals as they arrive. The rate label is changed for "RU", the share
// label for "BR" and "PO"; for other languages nothing happens.
void GiftPopup::shrinkLongLabels(const std::string& lang) const {
    const auto shrink = [](const Button& button) {
        button.label().setFontSize(6);
        // The smaller label is moved towards the button's left edge: for a button at 160 with a
        // width of 200, x becomes 92.
        button.label().setX(button.x() - 0.34 * button.width());
    };
    if (lang == "RU") shrink(rate_.button);
    if (lang == "BR" || lang == "PO") shrink(share_.button);
}

}  // namespace game
