/*
 * Shows the popup for a solved song and keeps its excerpt playing until hide. The popup is built
 * once, transparent; show fades it in, fills in the song and schedules anims, while hide fades it
 * out and clears what show added. active_ makes the two alternate. anims_ holds whichever step of
 * the entrance is pending, and audioChannel_ with audio_ tells which sound to stop.
 */
#include "game/screens/game/win_popup.hpp"

#include "game/catalogue/game_state.hpp"
#include "game/foundation/audio_helpers.hpp"
#include "game/online/ads_manager.hpp"
#include "game/screens/game/slide_out_record.hpp"
#include "game/toolkit/cover.hpp"
#include "game/toolkit/screen_helpers.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {
namespace {

constexpr const char* frames = "win_popup";

constexpr Millis fadeTime = 400ms;
constexpr Millis animsDelay = 150ms;
constexpr Millis clearDelay = 300ms;

constexpr Millis pulseRest = 1500ms;
constexpr Millis pulseTime = 100ms;
constexpr double pulseScale = 1.1;

}  // namespace

WinPopup::WinPopup(const Toolkit& kit, const PreviousInfo& info, AdsManager& adsManager, const Group& parent)
    : Owner(kit.scheduler),
      kit_(kit),
      info_(info),
      adsManager_(adsManager),
      group_(Group::create(parent)),
      elements_(kit, kit.layout.getFrameGroup(frames), group_),
      stars_(kit, group_) {
    elements_.registerEvent("spotify_btn", [this] { onSpotifyBtn(); });
    elements_.registerEvent("btn_continue", [this] { hide(); });
    elements_.createElements();
    pulse(elements_.element("btn_continue"));
    infiniteRotation(*this, elements_.element("rays"), kit.config.bgRotationTime);
    group_.setName(frames);
    group_.setAlpha(0);
}

bool WinPopup::show(Callback continuation, Channel playingOn, const FileRef& excerpt) {
    if (active_) return false;
    active_ = true;
    continueCallback_ = std::move(continuation);
    animate(group_, {.alpha = 1}, fadeTime);
    group_.toFront();
    playSong(playingOn, excerpt);

    elements_.text("lvl_txt").setText(kit_.words.getText("level_x") + std::to_string(info_.level));
    elements_.text("song_txt").setText(info_.title);
    elements_.text("artist_txt").setText(info_.artist);
    showCover();
    anims_ = after(animsDelay, [this] { anims(); });

    if (kit_.profile.soundEnabled) kit_.audio.play(kit_.sounds.win);
    adsManager_.canSeeAd = true;
    return true;
}

bool WinPopup::hide() {
    if (!active_) return false;
    active_ = false;
    stopSong();
    // Taking the callback out of the member leaves that empty, so one showing runs its
    // continuation at most once.
    animate(group_, {.alpha = 0}, fadeTime, std::exchange(continueCallback_, {}));
    // At 300 ms this comes before the fade ends at 400 ms and runs the continuation; any later, it
    // could wipe the cover and stars of a popup that the continuation shows again.
    after(clearDelay, [this] {
        anims_.cancel();
        stars_.clear();
        jaquette_.remove();
    });
    return true;
}

// The last callback of each beat starts the next, so the button pulses whether the popup is shown
// or not. With a rest of 1500 ms and two halves of 100 ms, a beat takes 1700 ms.
void WinPopup::pulse(const Object& button) {
    animate(button, {.scale = pulseScale},
            {.time = pulseTime, .delay = pulseRest, .easing = Easing::OutQuart}, [this, button] {
                animate(button, {.scale = 1}, {.time = pulseTime, .easing = Easing::OutQuart},
                        [this, button] { pulse(button); });
            });
}

void WinPopup::playSong(Channel playingOn, const FileRef& excerpt) {
    audioChannel_ = playingOn;
    if (playingOn == noChannel) {
        audioChannel_ =
            kit_.audio.play(kit_.audio.loadStream(excerpt), {.fadeIn = kit_.config.audioFadeTime});
    }
    audio_ = kit_.audio.soundOn(audioChannel_);
}

void WinPopup::stopSong() {
    // Also reached from the destructor, so that the song does not outlast a popup destroyed while
    // shown.
    stopIfStillOn(kit_.audio, audioChannel_, audio_);
    audio_.reset();
}

void WinPopup::showCover() {
    const LayoutFrame& frame = kit_.layout.findFrame("jaquette", frames);
    const bool shipped = info_.answer == kit_.config.firstSong && kit_.utils.fileExists(info_.coverPath);
    const auto file = shipped ? FileRef(info_.coverPath) : kit_.utils.findFile(info_.coverPath);

    jaquette_ = createCover(group_, file, frame.box(), frame.text("mask"));
    jaquette_.setName(frame.name);
    // Brings the record back to the cover, since an earlier showing may have slid it out.
    elements_.element("vinyl").setX(frame.x);
}

void WinPopup::anims() {
    // Replaces the task that has just fired, so that hide can cancel the slide as well.
    anims_ = slideOutRecord(*this, elements_.element("vinyl"));
    stars_.addStars();
}

void WinPopup::onSpotifyBtn() const {
    kit_.analytics.designEvent("listentospotify:" + info_.title);
    kit_.dialogs.openUrl(info_.spotify);
}

}  // namespace game
