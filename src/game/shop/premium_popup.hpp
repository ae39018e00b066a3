/// The premium offer: slides in between levels, and can be closed only after a countdown.
#pragma once

#include <string>
#include <string_view>

#include "engine/display/image.hpp"
#include "game/toolkit/slot_popup.hpp"

namespace game {

class LayoutFrame;
class Shop;
struct Toolkit;

class PremiumPopup : public SlotPopup {
public:
    PremiumPopup(const Toolkit& kit, Shop& shop);

    /// `callback` runs once the offer has slid out again.
    void appear(const Owner& owner, Callback callback);
    void appear();
    /// Refused until the offer is `closable`.
    void disappear() override;
    void ClosePopUpPremium();

    bool active() const { return isOpen(); }
    bool closable() const { return closeBtn_.enabled(); }

    void destroy();

private:
    const LayoutFrame& frame(std::string_view name) const;
    void createBanner() const;
    void createCountdown();
    void createAdvantages() const;
    void createUpgradeButton();
    void DecreaseTime();
    void upgrade();

    const Toolkit& kit_;
    Shop& shop_;
    Button closeBtn_;
    Text txtCountdown_;
    Image closeX_;
    int countdown_ = 0;
    Owner showing_;  ///< Holds the slide and the countdown of one appearance.
    Callback popupCallback_;
};

}  // namespace game
