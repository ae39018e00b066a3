/// Celebrates a solved song: its cover, its title and the song itself, until the player continues.
#pragma once

#include "engine/device/audio.hpp"
#include "game/screens/game/sparkles.hpp"
#include "game/toolkit/scene_filler.hpp"

namespace game {

class AdsManager;
struct PreviousInfo;
struct Toolkit;

class WinPopup : private Owner {
public:
    /// `info` is read at each showing.
    WinPopup(const Toolkit& kit, const PreviousInfo& info, AdsManager& adsManager, const Group& parent);
    ~WinPopup() override { stopSong(); }

    /// An excerpt that still plays on `playingOn` goes on; else the popup plays `excerpt` itself.
    /// Gives false when it is already shown.
    bool show(Callback continuation, Channel playingOn, const FileRef& excerpt);
    /// The continuation runs once the popup has faded. Gives false when it is not shown.
    bool hide();

private:
    void pulse(const Object& button);
    void playSong(Channel playingOn, const FileRef& excerpt);
    void stopSong();
    void showCover();
    void anims();
    void onSpotifyBtn() const;

    const Toolkit& kit_;
    const PreviousInfo& info_;
    AdsManager& adsManager_;
    Group group_;
    SceneFiller elements_;
    Sparkles stars_;
    Object jaquette_;  ///< The song's cover.
    Sound audio_;
    Channel audioChannel_ = noChannel;
    Callback continueCallback_;
    Task anims_;
    bool active_ = false;
};

}  // namespace game
