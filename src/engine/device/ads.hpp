/// The advertising service. Events come from the loop, never inside a call.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/owner.hpp"

namespace engine {

enum class AdNetwork { RewardedVideo, Interstitial };

struct AdEvent {
    enum class Type { Loaded, AdStart, AdEnd, Error };

    Type type = Type::Error;
    std::string response;  ///< What went wrong.
};

struct AdOptions {
    bool closeButton = true;
    bool backButtonCloses = true;
    bool autoRotation = false;
    bool portraitOnly = false;
};

struct MediationSetup {
    std::optional<int> testId;  ///< Starts it in test mode.
    bool debugLogging = false;
};

struct MediationEvent {
    enum class Type { HaveAd, NoAds, ShowingEmpty, PauseForAd, ResumeAfterAd };

    Type type = Type::NoAds;
    std::string placement;
};

struct AltNetworkSetup {
    std::string publisherKey;
    std::string logLevel;
    bool testMode = false;
    bool precache = false;
};

class Ads {
public:
    using Listener = std::function<void(const AdEvent&)>;
    using MediationListener = std::function<void(const MediationEvent&)>;

    virtual ~Ads() = default;

    // The networks that share the service. Asking, loading and showing reach the current provider alone.

    /// The network becomes the current provider. Videos load by themselves; interstitials wait for `load`.
    virtual void start(const Owner& owner, AdNetwork network, const std::string& id, Listener listener) = 0;
    virtual void setCurrentProvider(AdNetwork network) = 0;
    virtual bool isAdAvailable() const = 0;
    virtual void load() = 0;
    /// Gives "start" and "end" events, or an error when no ad is available.
    virtual void show(const AdOptions& options) = 0;

    // The mediation of full-screen ads on Apple devices.

    virtual void startMediation(const Owner& owner, const MediationSetup& setup,
                                MediationListener listener) = 0;
    virtual void createFullscreenPlacement(const std::string& placement) = 0;
    /// Loads an ad for the placement now and after every show.
    virtual void startAutoReload(const std::string& placement) = 0;
    virtual void showPlacement(const std::string& placement) = 0;

    // An alternative network for Android, apart from the shared service.

    virtual void startAltNetwork(const Owner& owner, const AltNetworkSetup& setup, Listener listener) = 0;
    virtual void showAltAd() = 0;
};

}  // namespace engine
