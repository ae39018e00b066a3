/// Plays the level's excerpt, and moves the tonearm and the record's label with it.
#pragma once

#include "engine/core/owner.hpp"
#include "engine/core/signal.hpp"
#include "engine/device/audio.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
struct Toolkit;
}

namespace game::legacy {

class Downloader;
class Library;
class LoaderPopup;
struct Connection;
struct Session;

/// It has nothing on screen until a `RecordPlayer` hands it its parts; every call is safe before that.
class MusicManager : private Owner {
public:
    enum class Phase { AtRest, SwingingOn, Playing, Stopping, LiftingOff, Suspended, SwingingBack };

    MusicManager(const Toolkit& kit, const Session& session, const Connection& connection, Library& library,
                 Downloader& downloader, LoaderPopup& loadingPopup);

    /// Stops, and forgets all but the record player's parts.
    void renew();

    /// Swings the tonearm on, unless the gauge is running.
    void start();
    /// Silences the excerpt and sends the tonearm back.
    void stop();
    /// Puts everything at rest at once.
    void pause();
    /// Stops the excerpt's channel and nothing else.
    void silence();
    /// The tonearm stands on the record no longer; for the moment at which the answer is right.
    void straighten();

    /// The next start reads the level's excerpt again, with the gauge no longer paused.
    void unload();
    void fullDuration();
    void ResetDuration();

    Phase phase() const;
    void setPhase(Phase phase);
    bool playing() const;
    /// Whether any excerpt has been loaded in this run.
    bool hasExcerpt() const;
    /// The channel after it is for scratching and winding back.
    Channel currentChannel() const;

    /// The player has heard the excerpt often enough to be offered the longer one.
    Signal<> durationOffered;
};

}  // namespace game::legacy
