/*
 * Builds the counter from a text, a stretched background and a column of icons, with a separate
 * transparent tap zone beside them. The text has to come first, because the background and the
 * icons are placed by its width. Later, the coins' signal and the closing of the shop's gift popup
 * both lead to `refresh`, which rewrites the number and then moves the icons. The background gets
 * its width once, at construction.
 */
#include "game/legacy/common/coin_box.hpp"

#include "engine/display/shape.hpp"
#include "game/legacy/coins.hpp"
#include "game/legacy/common/shop_door.hpp"
#include "game/legacy/scene_names.hpp"
#include "game/shop/shop.hpp"
#include "game/toolkit/slice_image.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game::legacy {
namespace {

constexpr int fourDigits = 1000;
constexpr int fiveDigits = 10000;

}  // namespace

CoinBox::CoinBox(const Toolkit& kit, Coins& coins, ShopDoor& door, const Group& parent, double zoneHeight)
    : Owner(kit.scheduler),
      kit_(kit),
      coins_(coins),
      group_(Group::create(parent, frame("coins_group").position())) {
    createText();
    createBackground();
    const LayoutFrame& icon = frame("coins");
    for (std::size_t i = 0; i < icons_.size(); ++i) {
        // The icons form a column, `y_step` apart: the first lies at `icon.y`, the fourth three
        // steps further.
        const double y = icon.y + icon.number("y_step") * static_cast<double>(i);
        icons_[i] = Image::create(group_, "images/coins_1.png", {icon.x, y, icon.w, icon.h});
    }
    PlacerCoins();

    const LayoutFrame& box = frame("coins_bg");
    // The zone is a child of `parent`, not of the group, so it takes the group's own position and
    // would not follow if the group moved.
    touchZone_ = Shape::rect(parent, {group_.x(), group_.y(), 2 * box.w, zoneHeight * box.h}, transparent);
    touchZone_.setName("TouchZoneCoins");
    touchZone_.onTap(*this, [&door] { door.inappCall(); });

    door.shop().earlierScreens.coinZoneTouchable.connect(*this,
                                                         [this](bool on) { touchZone_.setTouchable(on); });
    coins.changed.connect(*this, [this] { refresh(); });
    door.shop().earlierScreens.giftPopupClosing.connect(*this, [this] { refresh(); });
}

void CoinBox::refresh() const {
    text_.setText(std::to_string(coins_.credits()));
    PlacerCoins();
}

const LayoutFrame& CoinBox::frame(std::string_view name) const {
    return kit_.layout.getFrame(name, homeSceneName);
}

void CoinBox::createText() {
    const LayoutFrame& place = frame("coins_text");
    // From 10000 coins on the number starts further to the left, judged by the coins at
    // construction.
    const double shift = coins_.credits() >= fiveDigits ? place.number("decalagesup10000") : 0;
    text_ = Text::create(group_, {.text = std::to_string(coins_.credits()),
                                  .x = place.x - shift,
                                  .y = place.y,
                                  .h = place.h,
                                  .font = kit_.fd.getFont("h"),
                                  .fontSize = place.number("font_size")});
    text_.setAnchor(place.number("anchorX"), 0.5);
    text_.setName("CoinsText");
}

void CoinBox::createBackground() const {
    const LayoutFrame& box = frame("coins_bg");
    const Group background = sliceImage::newImage(group_, {.imageName = "images/home_categories/btn_shop.png",
                                                           .defaultSize = box.size(),
                                                           .insets = sliceImage::Slices::insetsOf(box),
                                                           .newSize = box.size()});
    background.moveTo({box.x - 10, box.y});
    // Created after the text, the background would otherwise cover the number.
    background.toBack();
    // A text 40 wide with a left inset of 20 gives a background 70 wide.
    sliceImage::changeSize(*this, kit_.log, background, text_.width() + 1.5 * box.number("left"), 0ms,
                           kit_.config.apple ? sliceImage::Side::Left : sliceImage::Side::Right);
}

void CoinBox::PlacerCoins() const {
    // Elsewhere the icons keep the x that the layout gave them.
    if (!kit_.config.apple) return;
    const int credits = coins_.credits();
    // Measured from the text as it stands, so the new number must be set before this runs.
    const double width = text_.width();
    // Negative, hence left of the group's origin. At a text width of 72, 5000 coins give -40, and
    // 12000 give -45 less `ecart_x`.
    const double x = credits >= fiveDigits   ? -width / 1.6 - frame("coins").number("ecart_x")
                     : credits >= fourDigits ? -width / 1.8
                                             : -width / 1.4;
    for (const Object& icon : icons_) icon.setX(x);
}

}  // namespace game::legacy
