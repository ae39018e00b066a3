/*
 * Runs the offers that pay coins, from the tap to the reward. Rating and download wait in two
 * members until `onResume`; a video pays when its end event arrives, and a share when the post has
 * succeeded. Flags in the profile say which offers are on, and `spend` turns one off in the same
 * step that pays it. Downloads go round `spend`, because their offer stays on while there is
 * another app. Listeners of `paid` hear of a reward after the coins have been added.
 */
#include "game/shop/free_offers.hpp"

#include <utility>
#include <vector>

#include "game/catalogue/game_state.hpp"
#include "game/foundation/json_fields.hpp"
#include "game/online/fb_manager.hpp"
#include "game/online/incentive_offers.hpp"
#include "game/online/rewarded_video.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {
namespace {

constexpr int levelWorthBoasting = 10;

// A category with no saved level counts as level 1.
int sharedLevel(const FirstLaunchProfile& saved) {
    const auto level = saved.level.find(saved.LAST_CATEGORY_PLAYED);
    return level == saved.level.end() ? 1 : level->second;
}

// At level 9 there are two messages to pick from; from level 10 on there is a third, which names
// the level.
std::vector<std::string> shareMessages(int level) {
    std::vector<std::string> messages{"This game is driving me crazy!", "So much fun with Pellora!"};
    if (level >= levelWorthBoasting)
        messages.push_back(fmt::format("I just reached the level {}, join me!", level));
    return messages;
}

}  // namespace

FreeOffers::FreeOffers(const Toolkit& kit, IncentiveOffers& apps, FBManager& fbPipe,
                       RewardedVideo& rewardedVideo, const GameState& gameState)
    : Owner(kit.scheduler),
      kit_(kit),
      apps_(apps),
      fbPipe_(fbPipe),
      rewardedVideo_(rewardedVideo),
      gameState_(gameState) {
    rewardedVideo_.onEvent(*this, [this](const AdEvent& event) { rewardedVideoListener(event); });
}

const IncentiveApp* FreeOffers::downloadOffer() const {
    return kit_.profile.downloadEnabled ? apps_.current() : nullptr;
}

int FreeOffers::priceOf(const IncentiveApp& app) const {
    // An app's own credit wins over the configured price, even if it is 0.
    return app.credit.value_or(kit_.config.downloadAppPrice);
}

bool FreeOffers::videoReady() const {
    return rewardedVideo_.CACHED_VIDEO;
}

bool FreeOffers::follow(const IncentiveApp& app) {
    // A second tap on the app that is already waiting just opens its link again, without asking
    // `apps_` to follow it twice.
    const bool again = waitingForIncentiveCallback_ && waitingForIncentiveCallback_->name == app.name;
    if (!again) {
        IncentiveApp followed = app;  // `app` may lie in the list that it is about to leave.
        // On a refusal the app that was waiting before, if there is one, stays in place.
        if (!apps_.follow(followed.name)) return false;
        waitingForIncentiveCallback_ = std::move(followed);
    }
    // Reads the link from the stored copy, as `app` may no longer be valid after `apps_.follow`.
    kit_.dialogs.openUrl(std::string(waitingForIncentiveCallback_->link));
    return true;
}

void FreeOffers::RateAppReflex() {
    if (!kit_.profile.rateEnabled) return;
    // Set before the dialog opens; the next `onResume` turns it into the reward.
    waitingForRateCallback_ = true;
    kit_.dialogs.showRateDialog(
        {.appStoreId = kit_.config.settings.appStoreId, .androidStores = {"google", "amazon"}});
}

void FreeOffers::VideoReflex() {
    if (!kit_.profile.videoEnabled) return;
    videoCallback_.emit();
    rewardedVideo_.show();
}

// Login, post and reward follow each other through callbacks, and an error at any step ends the
// chain unpaid. `onShared` tests the flag again, so two overlapping shares pay once.
void FreeOffers::FbReflex2() {
    if (!kit_.profile.fbShareEnabled) return;
    fbPipe_.login(*this, [this](const SocialEvent& event) {
        if (!event.isError) share();
    });
}

void FreeOffers::setVideoCallback(const Owner& owner, Callback callback) {
    videoCallback_.replace(owner, std::move(callback));
}

void FreeOffers::onResume() {
    // Both are taken out before a payment runs, so a listener of `paid` finds nothing waiting and
    // a second resume pays nothing.
    const bool rated = std::exchange(waitingForRateCallback_, false);
    const auto followed = std::exchange(waitingForIncentiveCallback_, std::nullopt);
    if (rated) {
        RateCallBack();
    } else if (followed) {
        DownloadCallback(*followed);
    }
}

void FreeOffers::FbCallback2(const std::function<void(int)>& AddCredits) {
    if (!std::exchange(kit_.profile.fbShareEnabled, false)) return;
    AddCredits(sharePrice);
    // The coins go to the caller's own store and not through `addCredits`, so the cleared flag has
    // to be saved here.
    kit_.profile.save();
    changed.emit();
}

void FreeOffers::EnableBonuses() {
    // Without an app the download flag keeps its value, as there would be nothing to offer.
    if (apps_.current() != nullptr) kit_.profile.downloadEnabled = true;
    kit_.profile.videoEnabled = true;
    kit_.profile.fbShareEnabled = true;
    changed.emit();
}

// The next app is chosen and the flag settled before the coins are added, so that the save holds
// both. The price comes from the app that was followed, not from the new current one.
void FreeOffers::DownloadCallback(const IncentiveApp& app) {
    apps_.pickCurrent();
    if (apps_.current() == nullptr) kit_.profile.downloadEnabled = false;
    kit_.profile.addCredits(priceOf(app));
    kit_.analytics.designEvent("incentive:" + app.name);
    paid.emit(FreeOffer::Download);
}

void FreeOffers::RateCallBack() {
    const int coins = kit_.config.ratePrice;
    if (!spend(kit_.profile.rateEnabled, coins)) return;
    // Without an open playlist no event is sent, while the video's event goes out without a place.
    if (const auto place = placeInPlaylist()) kit_.analytics.designEvent("bonus:rate" + *place, coins);
    paid.emit(FreeOffer::Rate);
}

void FreeOffers::rewardedVideoListener(const AdEvent& event) {
    if (event.type == AdEvent::Type::Error) return kit_.cAlert.pop(event.response);
    const int coins = kit_.config.videoPrice;
    // The order matters: `spend` turns the offer off, so it may run for nothing but the end of a
    // video.
    if (event.type != AdEvent::Type::AdEnd || !spend(kit_.profile.videoEnabled, coins)) return;
    kit_.analytics.designEvent("bonus:video" + placeInPlaylist().value_or(""), coins);
    paid.emit(FreeOffer::Video);
}

void FreeOffers::share() {
    // Read once and passed along, so that the message and the analytics event name the same level.
    const int level = sharedLevel(kit_.firstLaunch);
    const auto messages = shareMessages(level);
    fbPipe_.share(*this, kit_.random.pick(messages), [this, level](bool isError) {
        if (!isError) onShared(level);
    });
}

void FreeOffers::onShared(int level) {
    if (!spend(kit_.profile.fbShareEnabled, sharePrice)) return;
    kit_.analytics.designEvent(fmt::format("share facebook:lvl{}", level));
    paid.emit(FreeOffer::Share);
    reportSocialProfile();
}

// The event goes out after both requests have succeeded. The second reply is tested for an error
// and not read further.
void FreeOffers::reportSocialProfile() {
    fbPipe_.request(*this, "me", [this](const SocialEvent& reply) {
        if (reply.isError) return;
        const auto user = SocialProfile::fromJson(parseOrNull(reply.response));
        fbPipe_.request(*this, "me/friends", [this, user](const SocialEvent& friends) {
            if (friends.isError) return;
            kit_.analytics.userEvent(Json::object(
                {{"user_id", kit_.profile.uid}, {"facebook_id", user.id}, {"gender", user.gender}}));
        });
    });
}

/// Pays an offer that is still on. The flag goes first, so that one save holds it and the coins.
bool FreeOffers::spend(bool& enabled, int coins) {
    // Reads and clears the flag in one step, so a second call for the same offer returns false and
    // adds nothing.
    if (!std::exchange(enabled, false)) return false;
    kit_.profile.addCredits(coins);
    return true;
}

/// The end of an analytics event's id; none before a playlist has been opened.
std::optional<std::string> FreeOffers::placeInPlaylist() const {
    const Category* playlist = gameState_.currentCategory;
    if (playlist == nullptr) return std::nullopt;
    // Category 3 at level 7 gives ":category3:7", so a rating is logged as
    // "bonus:rate:category3:7".
    return fmt::format(":category{}:{}", playlist->id, playlist->state.level);
}

}  // namespace game
