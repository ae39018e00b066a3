/*
 * Acts out ad networks without a real ad: loading is a delay, showing is a card in the SheetQueue,
 * and script_ decides what is in stock and what fails. networks_ and alt_ count their loaded ads
 * and report AdEvents, while placements_ keeps one flag for each placement and reports
 * MediationEvents. A network has to be started, and a placement created, before it can load.
 * Showing uses up one ad, and the next one needs another load.
 */
#include "desktop/stand_ins/stand_in_ads.hpp"

#include <utility>

#include "desktop/stand_ins/sheet_queue.hpp"

namespace desktop {

using engine::AdEvent;
using engine::AdNetwork;
using engine::AdOptions;
using engine::MediationEvent;

// Waiting callbacks hold references to the entries of networks_ and to alt_, so none of these may
// be moved or removed while a callback can still run.
StandInAds::StandInAds(engine::Scheduler& scheduler, SheetQueue& sheets)
    : Owner(scheduler),
      sheets_(sheets),
      networks_{{AdNetwork::RewardedVideo, {Kind::Video}}, {AdNetwork::Interstitial, {Kind::Interstitial}}} {}

// The network started last is the one that isAdAvailable, load and show work on. Video begins to
// load at once, while an interstitial waits for load.
void StandInAds::start(const engine::Owner& owner, AdNetwork network, const std::string& id,
                       Listener listener) {
    current_ = network;
    startNetwork(networks_.at(network), owner, id, std::move(listener));
    if (network == AdNetwork::RewardedVideo) load();
}

bool StandInAds::isAdAvailable() const {
    return hasAd(networks_.at(current_));
}

void StandInAds::load() {
    loadAd(networks_.at(current_));
}

void StandInAds::show(const AdOptions& options) {
    showAd(networks_.at(current_), options);
}

const std::optional<std::string>& StandInAds::idOf(AdNetwork network) const {
    return networks_.at(network).id;
}

void StandInAds::startMediation(const engine::Owner& owner, const engine::MediationSetup& /*setup*/,
                                MediationListener listener) {
    mediationListener_.clear();
    mediationListener_.connect(owner, std::move(listener));
}

void StandInAds::createFullscreenPlacement(const std::string& placement) {
    placements_.try_emplace(placement);
}

void StandInAds::startAutoReload(const std::string& placement) {
    if (placements_.contains(placement)) loadPlacement(placement);
}

void StandInAds::showPlacement(const std::string& placement) {
    const auto found = placements_.find(placement);
    // exchange tests the flag and uses up the ad in one step, so a second call before the next
    // load is done gets ShowingEmpty, as an unknown placement does. That load starts only when the
    // card has closed.
    if (found == placements_.end() || !std::exchange(found->second, false)) {
        return post({MediationEvent::Type::ShowingEmpty, placement});
    }
    post({MediationEvent::Type::PauseForAd, placement});
    showCard(Kind::Mediated, {}, [this, placement] {
        post({MediationEvent::Type::ResumeAfterAd, placement});
        loadPlacement(placement);
    });
}

void StandInAds::startAltNetwork(const engine::Owner& owner, const engine::AltNetworkSetup& setup,
                                 Listener listener) {
    startNetwork(alt_, owner, setup.publisherKey, std::move(listener));
    if (setup.precache) loadAd(alt_);
}

void StandInAds::showAltAd() {
    showAd(alt_, {});
    loadAd(alt_);
}

void StandInAds::startNetwork(Network& network, const engine::Owner& owner, const std::string& id,
                              Listener listener) {
    network.id = id;
    network.listener.clear();
    network.listener.connect(owner, std::move(listener));
}

bool StandInAds::hasAd(const Network& network) const {
    return network.loaded > 0 && (network.kind != Kind::Video || script_.videosInStock);
}

void StandInAds::loadAd(Network& network) {
    if (!network.id) return;
    after(loadTime, [this, &network] {
        if (network.kind != Kind::Video && !script_.interstitialsInStock) {
            network.listener.emit({AdEvent::Type::Error, std::string(sheets_.words().noAd)});
            return;
        }
        // A video is counted even while the script has none in stock: hasAd hides it and Loaded is
        // not sent, but it becomes available once the stock is back.
        ++network.loaded;
        if (hasAd(network)) network.listener.emit({AdEvent::Type::Loaded});
    });
}

void StandInAds::showAd(Network& network, const AdOptions& options) {
    // A failure uses up no ad, and a scripted error text takes the place of the usual one.
    if (script_.showError || !hasAd(network)) {
        const std::string response(sheets_.words().noAd);
        return post(network, {AdEvent::Type::Error, script_.showError.value_or(response)});
    }
    --network.loaded;
    // Videos restock themselves: with one loaded, the count is 0 here and back at 1 after
    // loadTime. Other kinds wait for their caller to load again.
    if (network.kind == Kind::Video) loadAd(network);
    post(network, {AdEvent::Type::AdStart});
    showCard(network.kind, options, [this, &network] { post(network, {AdEvent::Type::AdEnd}); });
}

void StandInAds::showCard(Kind kind, const AdOptions& options, engine::Callback closed) {
    shown_.push_back(kind);
    const SheetWords& say = sheets_.words();
    const bool video = kind == Kind::Video;
    SheetContent content{.tag = std::string(say.adTag),
                         .title = std::string(video ? say.videoTitle : say.adTitle),
                         .message = std::string(video ? say.videoMessage : say.adMessage),
                         .fullScreen = true,
                         .backKeyCloses = options.backButtonCloses};
    if (options.closeButton) content.buttons = {std::string(say.close)};
    // Without a close button the card has to end by itself, so each card gets a button, a play
    // time or, for a video with closeButton, both.
    if (video || !options.closeButton) content.playTime = videoLength;
    // The button index is dropped: a close button, the back key and the end of the play time all
    // lead to the same callback.
    sheets_.show(*this, std::move(content), [closed = std::move(closed)](std::optional<int>) { closed(); });
}

void StandInAds::loadPlacement(const std::string& placement) {
    after(loadTime, [this, placement] {
        const bool loaded = script_.interstitialsInStock;
        // The entry exists by now, since both callers have found the placement first and no method
        // here removes one.
        placements_.at(placement) = loaded;
        mediationListener_.emit(
            {loaded ? MediationEvent::Type::HaveAd : MediationEvent::Type::NoAds, placement});
    });
}

void StandInAds::post(Network& network, AdEvent event) {
    after({}, [&network, event = std::move(event)] { network.listener.emit(event); });
}

void StandInAds::post(MediationEvent event) {
    after({}, [this, event = std::move(event)] { mediationListener_.emit(event); });
}

}  // namespace desktop
