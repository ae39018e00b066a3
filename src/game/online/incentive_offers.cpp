/*
 * Keeps the list of incentive offers, the one currently picked, and the saved record of those
 * already followed. The record is loaded at construction, so that `replace` can filter each new
 * list against it before picking. `follow` moves an offer from the list to the record and saves
 * it.
 */
#include "game/online/incentive_offers.hpp"

#include <algorithm>

#include "game/foundation/foundation.hpp"

namespace game {
namespace {

constexpr const char* saveFile = "incent_save";
constexpr const char* tag = "INCENTIVE";

}  // namespace

IncentiveOffers::IncentiveOffers(const Foundation& kit) : kit_(kit) {
    loadUsedIncentApps();
}

const IncentiveApp* IncentiveOffers::current() const {
    // The index counts from 1, and 0 means no offer. The pointer leads into `incentiveApps_`, so
    // `follow` or `replace` can invalidate it.
    return currentIncentive_ == 0 ? nullptr
                                  : &incentiveApps_[static_cast<std::size_t>(currentIncentive_ - 1)];
}

void IncentiveOffers::pickCurrent() {
    const int count = static_cast<int>(incentiveApps_.size());
    currentIncentive_ = count == 0 ? 0 : kit_.random.between(1, count);
}

// Takes `name` by value: a reference to the offer's own name would not survive `dropFollowed`, and
// the log line still needs it.
bool IncentiveOffers::follow(std::string name) {
    const auto offer = std::ranges::find(incentiveApps_, name, &IncentiveApp::name);
    if (offer == incentiveApps_.end()) return false;
    // Must precede `dropFollowed`, which searches this record and, by erasing, invalidates
    // `offer`.
    alreadyIncented_.push_back(*offer);
    dropFollowed();
    // Keeps the index within the shorter list: with 3 offers and the third current, it becomes 2;
    // once the list is empty, 0.
    currentIncentive_ = std::min(currentIncentive_, static_cast<int>(incentiveApps_.size()));
    kit_.log(tag, "Downloaded " + name);
    saveAlreadyIncented();
    return true;
}

void IncentiveOffers::replace(std::vector<IncentiveApp> apps) {
    incentiveApps_ = std::move(apps);
    dropFollowed();
    pickCurrent();
}

bool IncentiveOffers::setIcon(const std::string& name, const std::string& filename) {
    const auto offer = std::ranges::find(incentiveApps_, name, &IncentiveApp::name);
    if (offer == incentiveApps_.end()) return false;
    offer->filename = filename;
    return true;
}

void IncentiveOffers::loadUsedIncentApps() {
    alreadyIncented_ = readIncentiveApps(kit_.files.readJson(inDocuments(saveFile)));
}

void IncentiveOffers::saveAlreadyIncented() const {
    kit_.log(tag, "Saving last incentives");
    if (kit_.files.writeJson(inDocuments(saveFile), toJson(alreadyIncented_))) kit_.log(tag, "SAving");
}

void IncentiveOffers::dropFollowed() {
    std::erase_if(incentiveApps_, [this](const IncentiveApp& app) {
        // Offers are matched by name alone, so every entry sharing a followed name goes.
        return std::ranges::find(alreadyIncented_, app.name, &IncentiveApp::name) != alreadyIncented_.end();
    });
}

}  // namespace game
