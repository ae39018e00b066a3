/*
 * Turns advertisement events into starts of `mManager_`, and only while that is in its `AtRest`
 * phase, so an event during playback does not start it again. The back key's flag and the last
 * fullscreen event are recorded on the way.
 */
#include "game/legacy/dormant/ad_listeners.hpp"

#include <array>

#include "game/legacy/playback/music_manager.hpp"
#include "game/legacy/state.hpp"
#include "game/toolkit/back_key.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game::legacy {

void AdListeners::onInterstitial(Interstitial event) {
    // In the order of `Interstitial`, whose value is the index; a value without a name makes `at`
    // throw.
    constexpr std::array names{"failed to load", "shown", "closed", "clicked"};
    kit_.log.print(fmt::format("Interstitial {}", names.at(static_cast<std::size_t>(event))));
    // A failed load leaves the flag as it was. While it is set, `onKeyEvent` ignores the back key.
    if (event != Interstitial::FailedToLoad) kit_.backKey.isInterstitial = event == Interstitial::Shown;
    if (event != Interstitial::Shown) pressPlay();
}

// Does not look at `TUTORIAL_FLAG`, as `pressPlay` does.
void AdListeners::onFullscreenAd(const MediationEvent& event) {
    if (event.type == MediationEvent::Type::ShowingEmpty &&
        mManager_.phase() == MusicManager::Phase::AtRest) {
        kit_.log.print("Launch 9");
        mManager_.start();
    }
    connection_.lastFullscreenEvent = event;
}

void AdListeners::pressPlay() {
    if (mManager_.phase() == MusicManager::Phase::AtRest && !kit_.firstLaunch.TUTORIAL_FLAG)
        mManager_.start();
}

}  // namespace game::legacy
