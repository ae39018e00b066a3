/*
 * The coin shop's panel is built once, in the constructor, then shown and hidden through appear
 * and disappear, with closeCallback_ carried from one to the other. A pack's position, from 1,
 * picks its layout frames, its illustration and its row in the inapps table, so these must keep
 * the same order. A press on a pack goes through InappClosure to buy, which asks the store manager
 * and closes the popup without waiting for the answer. Labels start as a marker, and
 * fetchMissingPrices looks for that marker on each opening.
 */
#include "game/shop/inapp_popup.hpp"

#include "engine/display/image.hpp"
#include "game/foundation/table_helpers.hpp"
#include "game/online/maker_service.hpp"
#include "game/shop/shop.hpp"
#include "game/shop/shop_style.hpp"
#include "game/toolkit/pulse.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {
namespace {

// Serves both as the first label of a pack button and as the sign, in fetchMissingPrices, that no
// price has been written over it.
constexpr const char* noPrice = "empty";
/// The pictures of two packs are named after amounts that the packs do not grant.
constexpr std::array illustrations{"illu_buy2000coins", "illu_buy350coins", "illu_buy750coins",
                                   "illu_buy4500coins", "illu_buy10000coins"};
// One delay per star: the first goes with frame stars_1 and the last with stars_9, so a further
// entry needs a further frame in the layout.
constexpr std::array firstTwinkles{1800ms, 2300ms, 2800ms, 100ms, 600ms, 1100ms, 1000ms, 1500ms, 2000ms};
constexpr Pulse twinkle{.up = 1, .down = 0.01, .time = 500ms, .bounce = true, .forced = true};

std::string picture(std::string_view name) {
    return fmt::format("images/Inapp/{}.png", name);
}

}  // namespace

InappPopup::InappPopup(const Toolkit& kit, Shop& shop)
    : SlotPopup(kit.display, kit.currentPopUp, "inappPopup"), kit_(kit), shop_(shop) {
    const Box box = frame("bg_inapp").box();
    const Image backg = Image::create(panel(), picture("bg_inapp"), box);
    // Boxes are placed by their centre, so in a panel 300 high the title sits 120 above the
    // middle.
    const Text descri = Text::create(panel(), {.text = kit_.words.getText("get_credits"),
                                               .x = box.x,
                                               .y = box.y - 0.4 * box.h,
                                               .font = kit_.fd.getFont("b"),
                                               .fontSize = 20,
                                               .color = shop_style::titleColor,
                                               .maxWidth = shop_style::innerShare * box.w});
    kit_.words.addFollower(descri, "get_credits");
    createCloseButton(backg, [this] { CloseInappPopup(); });

    // Packs count from 1 and items_ from 0. Only pack 1 gets past the `continue`, and its stroke
    // is placed from the button just stored, so the assignment must come first.
    for (int pack = 1; pack <= inapps::packCount; ++pack) {
        items_.at(static_cast<std::size_t>(pack - 1)) = createPack(pack, shop_style::innerShare * box.w);
        if (pack > 1) continue;
        const Size stroke = frame("cadre_gold").size();
        Image::create(panel(), picture("btn_buycoins_red_stroke"),
                      {item(1).x(), item(1).y() + 0.5, stroke.w, stroke.h});
    }
    createFreeButton();
    createStars();
}

// appear() has to run first, because it clears closeCallback_; a callback stored before it would
// be lost.
void InappPopup::appear(const Owner& owner, Callback closeCallback) {
    appear();
    if (closeCallback) closeCallback_ = owner.guard(std::move(closeCallback));
}

// Clearing the callback stops one left by an earlier opening from running when this one closes.
// The country is lowercased before the comparison, so "US" and "us" both hide the free button.
void InappPopup::appear() {
    closeCallback_ = {};
    fadeIn(Previous::Stays);
    shop_.earlierScreens.coinZoneTouchable.emit(false);
    kit_.analytics.designEvent("click:inapp");
    freeBtn_.setVisible(lowerCase(kit_.firstLaunch.myCountry) != "us");
    fetchMissingPrices();
}

// The callback comes last and runs through a copy, since it may open the shop again and so replace
// closeCallback_ while it is still running.
void InappPopup::disappear() {
    shop_.earlierScreens.coinShopClosing.emit();
    shop_.earlierScreens.coinZoneTouchable.emit(true);
    fadeOut();
    if (const Callback closed = closeCallback_) closed();
}

// The position need not be a pack: inapps::skipSong works too, because buy looks it up in the
// whole table.
Callback InappPopup::InappClosure(int position, Callback credited) {
    return guard([this, position, credited = std::move(credited)] { buy(position, credited); });
}

// The free-credits popup receives the same close callback, so whoever opened the shop is also told
// when that popup is hidden.
void InappPopup::SwitchPopup() {
    kit_.analytics.designEvent("click:freecredit");
    // Taking the slot closes the shop and hands the darkness on.
    shop_.giftPopup().appear(*this, closeCallback_);
}

// The bounds check of `at` makes a pack outside 1 to 5 throw.
const Button& InappPopup::item(int pack) const {
    return items_.at(static_cast<std::size_t>(pack - 1));
}

// Pack 1 stands for all five: once its label is no longer the marker, no further request is made.
void InappPopup::fetchMissingPrices() const {
    if (shop_.isReachable && item(1).label().text() == noPrice) shop_.maker().CallInappService();
}

void InappPopup::destroy() {
    group().removeChildren();
}

const LayoutFrame& InappPopup::frame(std::string_view name) const {
    return kit_.layout.getFrame(name, "scripts.ui.inapp_popup");
}

// The printed amount comes from the inapps table and not from the picture's name: pack 3 shows 720
// beside the picture named after 750.
Button InappPopup::createPack(int pack, double packWidth) {
    const LayoutFrame& place = frame(fmt::format("btn_{}", pack));
    const std::string face = pack == 1 ? "btn_buycoins_red" : "btn_buycoins_orange";
    Button button = Button::create(panel(), {.box = place.box(),
                                             .defaultFile = picture(face),
                                             .overFile = picture(face + "_hover"),
                                             .label = noPrice,
                                             .font = kit_.fd.getFont("m"),
                                             .fontSize = 16,
                                             .labelAlign = Align::Right,
                                             .labelOffset = {-4, -1},
                                             .labelMaxWidth = 0.3 * place.w});
    button.setName(place.name);
    button.onRelease(*this, InappClosure(pack));

    Image::create(button, picture(illustrations.at(static_cast<std::size_t>(pack - 1))),
                  frame(fmt::format("gold_{}", pack)).box());
    // For a pack 300 wide the height counts as 60, so the amount starts at x 57, y 29. It is
    // anchored on its left edge, so longer numbers grow to the right.
    const double packHeight = 0.2 * packWidth;
    const Text amount = Text::create(button, {.text = std::to_string(inapps::at(kit_.config, pack).credits),
                                              .x = 0.19 * packWidth,
                                              .y = 0.5 * packHeight - 1,
                                              .font = kit_.fd.getFont("b"),
                                              .fontSize = 16});
    amount.setAnchor(0, 0.5);
    return button;
}

void InappPopup::createFreeButton() {
    const LayoutFrame& place = frame("btn_freecredits");
    freeBtn_ = Button::create(panel(), {.box = place.box(),
                                        .defaultFile = picture("btn_buycoins_freecoins"),
                                        .overFile = picture("btn_buycoins_freecoins_hover"),
                                        .label = kit_.words.getText("free_credits"),
                                        .font = kit_.fd.getFont("m"),
                                        .fontSize = 14,
                                        .labelOffset = shop_style::aboveLip});
    freeBtn_.setName(place.name);
    freeBtn_.onRelease(*this, [this] { SwitchPopup(); });
    kit_.words.addFollower(freeBtn_, "free_credits");
}

void InappPopup::createStars() const {
    int number = 0;
    for (const Millis delay : firstTwinkles) {
        const Image star =
            Image::create(panel(), picture("shine"), frame(fmt::format("stars_{}", ++number)).box());
        // Keeps the star almost invisible until its own delay has passed and the pulse begins.
        star.setScale(twinkle.down);
        after(delay, [this, star] { AnimGrow(*this, slot(), star, twinkle); });
    }
}

// A press that the shop does not accept ends here, before the store is asked. `credited` waits for
// the store's answer and is skipped when that carries an error.
void InappPopup::buy(int position, const Callback& credited) {
    kit_.log("INAPP", "closure");
    if (!shop_.acceptPress()) return;
    const InappProduct& product = inapps::at(kit_.config, position);
    const Json record = Json::object({{"id", std::string(product.id)}, {"credits", product.credits}});
    kit_.log("STORE", fmt::format("Buy: {} - {}", position, tableToString(record)));
    shop_.storeManager().buy(*this, product, [this, credited](std::optional<PurchaseError> error) {
        kit_.log("INAPP", "Received answer ");
        if (!error && credited) credited();
    });
    CloseInappPopup();
}

}  // namespace game
