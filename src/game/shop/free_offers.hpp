/// The four ways to earn coins without paying: what starts each, and its reward. A reward that is on its way
/// lives here, so it outlasts the popup that it was started from.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/signal.hpp"
#include "game/foundation/prelude.hpp"
#include "game/online/maker_records.hpp"

namespace engine {
struct AdEvent;
}

namespace game {

class FBManager;
class GameState;
class IncentiveOffers;
class RewardedVideo;
struct Toolkit;

enum class FreeOffer { Download, Rate, Video, Share };

class FreeOffers : private Owner {
public:
    static constexpr int sharePrice = 10;

    FreeOffers(const Toolkit& kit, IncentiveOffers& apps, FBManager& fbPipe, RewardedVideo& rewardedVideo,
               const GameState& gameState);

    /// Null when there is no app to offer, or the offer is off. Copy it to keep it.
    const IncentiveApp* downloadOffer() const;
    int priceOf(const IncentiveApp& app) const;
    bool videoReady() const;

    /// Records the app and opens its store page. False when it has been withdrawn meanwhile.
    bool follow(const IncentiveApp& app);
    /// These three answer the rate, video and share buttons. Each does nothing once its offer is spent.
    void RateAppReflex();
    void VideoReflex();
    void FbReflex2();

    /// Runs just before a video starts, in place of the earlier callback.
    void setVideoCallback(const Owner& owner, Callback callback);

    /// Pays one waiting reward, the rating before the download, and forgets both.
    void onResume();

    /// The share reward of the earlier screens, which keep coins of their own.
    void FbCallback2(const std::function<void(int)>& AddCredits);
    /// Re-arms the download, the video and the share.
    void EnableBonuses();

    Signal<FreeOffer> paid;
    /// An offer went on or off without a payment to the profile.
    Signal<> changed;

private:
    void DownloadCallback(const IncentiveApp& app);
    void RateCallBack();
    void rewardedVideoListener(const AdEvent& event);
    void share();
    void onShared(int level);
    void reportSocialProfile();
    bool spend(bool& enabled, int coins);
    std::optional<std::string> placeInPlaylist() const;

    const Toolkit& kit_;
    IncentiveOffers& apps_;
    FBManager& fbPipe_;
    RewardedVideo& rewardedVideo_;
    const GameState& gameState_;
    Signal<> videoCallback_;
    bool waitingForRateCallback_ = false;
    std::optional<IncentiveApp> waitingForIncentiveCallback_;
};

}  // namespace game
