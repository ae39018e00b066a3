/// The free-credits popup: a button for each way of earning coins that is open to the player.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/display/image.hpp"
#include "game/toolkit/slot_popup.hpp"

namespace game {

class LayoutFrame;
class Shop;
struct Toolkit;

class GiftPopup : public SlotPopup {
public:
    GiftPopup(const Toolkit& kit, Shop& shop);

    /// `closeCallback` runs whenever the popup is hidden.
    void appear(const Owner& owner, Callback closeCallback);
    void disappear() override;
    void CloseGiftPopup();

    /// Runs just before a rewarded video starts. It outlasts a rebuilding of the popup.
    void setVideoCallback(const Owner& owner, Callback callback);

    /// The amount on the download button; "+??" for none.
    void setDownPrice(std::optional<int> coins) const;
    /// Dims and disables the offers that are spent.
    void refreshButtons() const;

private:
    struct OfferLook;
    struct OfferButton {
        Button button;
        Text amount;
    };

    const LayoutFrame& frame(std::string_view name) const;
    void createHeading();
    void createOffers();
    OfferButton createOffer(const OfferLook& look, Callback onRelease) const;
    void arrange() const;
    void DownloadReflex();
    void shrinkLongLabels(const std::string& lang) const;

    const Toolkit& kit_;
    Shop& shop_;
    Image backg_;   ///< The tall panel, with room for the video button.
    Image backg2_;  ///< The short one.
    Group heading_;
    Group buttons_;
    OfferButton download_;
    OfferButton rate_;
    OfferButton video_;
    OfferButton share_;
    Button closeBtn_;
    Callback closeCallback_;
};

}  // namespace game
