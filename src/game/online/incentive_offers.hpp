/// This run's app-install offers, and those that the player has ever followed, kept in "incent_save".
#pragma once

#include <string>
#include <vector>

#include "game/online/maker_records.hpp"

namespace game {

struct Foundation;

class IncentiveOffers {
public:
    /// Loads the followed offers.
    explicit IncentiveOffers(const Foundation& kit);

    const std::vector<IncentiveApp>& incentiveApps() const { return incentiveApps_; }
    const std::vector<IncentiveApp>& alreadyIncented() const { return alreadyIncented_; }

    /// The position of the offer on show, from 1; 0 when there are none.
    int currentIncentive() const { return currentIncentive_; }
    /// Null only when there are no offers. Copy it to keep it: a reply may replace the list.
    const IncentiveApp* current() const;
    /// Puts any one of the offers on show, with equal chances.
    void pickCurrent();

    /// Moves an offer to the followed ones and saves them. False when it is not (or no longer) on offer.
    bool follow(std::string name);

    /// Takes the service's offers, less those already followed.
    void replace(std::vector<IncentiveApp> apps);
    /// False when the offer has gone meanwhile.
    bool setIcon(const std::string& name, const std::string& filename);

private:
    void loadUsedIncentApps();
    void saveAlreadyIncented() const;
    void dropFollowed();

    const Foundation& kit_;
    std::vector<IncentiveApp> incentiveApps_;
    std::vector<IncentiveApp> alreadyIncented_;
    int currentIncentive_ = 0;
};

}  // namespace game
