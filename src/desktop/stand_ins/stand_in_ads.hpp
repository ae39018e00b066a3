/// Ad networks whose only ad is a full-screen card marked as a sample.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/device/ads.hpp"

namespace desktop {

class SheetQueue;

// Owner is a private base, so callers can use this object as engine::Ads but cannot pass it on as
// an owner.
class StandInAds : public engine::Ads, engine::Owner {
public:
    enum class Kind { Video, Interstitial, Mediated, Alt };

    /// How a test makes the networks behave.
    struct Script {
        bool videosInStock = true;
        bool interstitialsInStock = true;      ///< The mediation's and the alternative network's too.
        std::optional<std::string> showError;  ///< Every show fails with this response.
    };

    static constexpr engine::Millis loadTime{500};
    static constexpr engine::Millis videoLength{3000};

    StandInAds(engine::Scheduler& scheduler, SheetQueue& sheets);

    void start(const engine::Owner& owner, engine::AdNetwork network, const std::string& id,
               Listener listener) override;
    void setCurrentProvider(engine::AdNetwork network) override { current_ = network; }
    bool isAdAvailable() const override;
    void load() override;
    void show(const engine::AdOptions& options) override;

    void startMediation(const engine::Owner& owner, const engine::MediationSetup& setup,
                        MediationListener listener) override;
    void createFullscreenPlacement(const std::string& placement) override;
    void startAutoReload(const std::string& placement) override;
    void showPlacement(const std::string& placement) override;

    void startAltNetwork(const engine::Owner& owner, const engine::AltNetworkSetup& setup,
                         Listener listener) override;
    void showAltAd() override;

    // A mutable reference, so that a test can change the script between calls; changing a copy has
    // no effect here.
    Script& script() { return script_; }
    engine::AdNetwork currentProvider() const { return current_; }
    /// None until the network has been started.
    const std::optional<std::string>& idOf(engine::AdNetwork network) const;
    // Refers to the member itself, so copy the list to compare it with a later state.
    const std::vector<Kind>& shown() const { return shown_; }

private:
    struct Network {
        Kind kind;
        std::optional<std::string> id;
        engine::Signal<const engine::AdEvent&> listener;
        int loaded = 0;
    };

    void startNetwork(Network& network, const engine::Owner& owner, const std::string& id, Listener listener);
    bool hasAd(const Network& network) const;
    void loadAd(Network& network);
    void showAd(Network& network, const engine::AdOptions& options);
    void showCard(Kind kind, const engine::AdOptions& options, engine::Callback closed);
    void loadPlacement(const std::string& placement);
    void post(Network& network, engine::AdEvent event);
    // The event type picks the overload. No Network is passed, since mediationListener_ is the one
    // signal here that carries this type.
    void post(engine::MediationEvent event);

    // Held by reference, so the queue must outlive this object.
    SheetQueue& sheets_;
    Script script_;
    // Gives currentProvider() an answer before the first setCurrentProvider().
    engine::AdNetwork current_ = engine::AdNetwork::RewardedVideo;
    // A map leaves its elements in place when others are added, so a Network& taken by the private
    // methods stays valid while another network is inserted; a vector would not promise that.
    std::map<engine::AdNetwork, Network> networks_;
    // Kept out of networks_, so a search of that map does not find it. It begins with no id and 0
    // loaded ads.
    Network alt_{Kind::Alt};
    engine::Signal<const engine::MediationEvent&> mediationListener_;
    std::map<std::string, bool> placements_;  ///< Whether each holds an ad.
    std::vector<Kind> shown_;
};

}  // namespace desktop
