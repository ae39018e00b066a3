/// The app-download popup: offers coins for installing one of the maker's other apps.
#pragma once

#include <optional>

#include "engine/display/image.hpp"
#include "game/online/maker_records.hpp"
#include "game/toolkit/slot_popup.hpp"

namespace game {

class Shop;
struct Toolkit;

class IncentivePopup : public SlotPopup {
public:
    IncentivePopup(const Toolkit& kit, Shop& shop);

    /// The popup keeps its own copy, so a new list of offers does not change what the player is looking at.
    void setOffer(const IncentiveApp* offer);
    /// The offer's store link and its coins; "" and 0 without one.
    std::string target() const;
    int price() const;

    void appear();
    void disappear() override;
    void CloseIcPopup() { disappear(); }

    /// Writes `price` into the amount text.
    void LaggedTextMaj() const;
    /// After a payment: closes, and takes the next offer, if any, once it is out of sight.
    void moveOnTo(const IncentiveApp* next);

private:
    void createDownloadButton(Box box);
    void showAmount(int coins) const;
    void showIcon();
    void DownloadIncentive();

    const Toolkit& kit_;
    Shop& shop_;
    std::optional<IncentiveApp> offer_;
    Text text2_;  ///< The line that names the reward.
    Group logoHolder_;
};

}  // namespace game
