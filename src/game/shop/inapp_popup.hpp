/// The coin shop: five packs to buy, and the way to the free offers.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/shop/inapps.hpp"
#include "game/toolkit/slot_popup.hpp"

namespace game {

class LayoutFrame;
class Shop;
struct Toolkit;

class InappPopup : public SlotPopup {
public:
    InappPopup(const Toolkit& kit, Shop& shop);

    /// Opens over any popup in the slot. `closeCallback` runs whenever the shop is hidden.
    void appear(const Owner& owner, Callback closeCallback);
    void appear();
    void disappear() override;
    void CloseInappPopup() { disappear(); }

    /// What a press on the product at this position of the table does: buy it and close the shop.
    /// `credited` follows a purchase that went through.
    Callback InappClosure(int position, Callback credited = {});
    /// Goes on to the free-credits popup.
    void SwitchPopup();

    /// The button of a pack, from 1; its label is the price.
    const Button& item(int pack) const;
    /// Asks the maker's service again when the network is known to work and the packs still have no price.
    void fetchMissingPrices() const;

    void destroy();

private:
    const LayoutFrame& frame(std::string_view name) const;
    Button createPack(int pack, double packWidth);
    void createFreeButton();
    void createStars() const;
    void buy(int position, const Callback& credited);

    const Toolkit& kit_;
    Shop& shop_;
    std::array<Button, inapps::packCount> items_;
    Button freeBtn_;
    Callback closeCallback_;
};

}  // namespace game
