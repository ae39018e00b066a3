/// What the app asks the maker's web service at every start: prices, the message of the day and offers.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/signal.hpp"
#include "engine/device/web.hpp"
#include "game/online/incentive_offers.hpp"
#include "game/online/maker_calls.hpp"

namespace game {

class MakerService : private Owner {
public:
    /// Which reader takes a reply. A network error prints the number.
    enum class Reader { Zox = 1, Promo, Incentive, Inapp, None };

    explicit MakerService(const Foundation& kit);

    /// On application start: `LoadUrlParams`, `CallZOXService`, and `CallIncentiveService` a moment later.
    void start();

    /// Settles who is asking, and then asks for the prices.
    void LoadUrlParams();
    /// Asks for the message of the day ("ZOX"), unless this run has had it.
    void CallZOXService();
    /// Asks for the apps whose installation pays coins.
    void CallIncentiveService();
    /// Reads the stored listing of the products' prices, and asks for a new one.
    void CallInappService();
    /// Asks for the maker's other apps.
    void CallPromoService();

    /// Sends the stored listing's pack prices to `packPrice`.
    void PrepareInappPopup() const;

    Web::Listener networkCallback(Reader reader);

    const UrlParams& urlParams() const { return urlParams_; }
    /// The price text of the product at a position, from 1, as of the previous run's listing.
    std::optional<std::string> PriceInApp(int position) const;
    IncentiveOffers& offers() { return offers_; }

    /// A coin pack's number, 1 to 5, and its price text.
    Signal<int, const std::string&> packPrice;
    /// The reply to `CallPromoService` lies in `maker_calls::crossPromo.file()`.
    Signal<> promotionsArrived;

private:
    std::string addressOf(const MakerCall& call) const;
    void send(const MakerCall& call, Reader reader);
    void empty(const MakerCall& call) const;
    void read(Reader reader);

    void CheckZOXService();
    void onZOXPopUp(const ZoxMessage& message, int button) const;
    void PrepareIncentive();
    void fetchIcon(const IncentiveApp& app, int position);
    void IncentiveIconCallBack(const WebReply& reply, const std::string& name, int position);

    const Foundation& kit_;
    UrlParams urlParams_;
    std::map<int, std::string> priceInApp_;
    IncentiveOffers offers_;
    bool isZOXCalled_ = false;
};

}  // namespace game
