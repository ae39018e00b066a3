/// Plays the level's excerpt, and moves the tonearm and the record's label with it.
#pragma once

#include <memory>

#include "engine/core/owner.hpp"
#include "engine/core/signal.hpp"
#include "engine/device/audio.hpp"
#include "engine/display/object.hpp"
#include "game/foundation/prelude.hpp"
#include "game/screens/game/gauge.hpp"

namespace game {
struct Toolkit;
}

namespace game::legacy {

class Downloader;
class Library;
class LoaderPopup;
struct Connection;
struct Fiche;
struct Session;

/// It has nothing on screen until a `RecordPlayer` hands it its parts; every call is safe before that.
class MusicManager : private Owner {
public:
    enum class Phase { AtRest, SwingingOn, Playing, Stopping, LiftingOff, Suspended, SwingingBack };

    struct Parts {
        std::unique_ptr<Gauge> gauge;
        Object turnEffect;  ///< The record's label.
        Object diamant;     ///< The tonearm.
        Object button;
    };

    MusicManager(const Toolkit& kit, const Session& session, const Connection& connection, Library& library,
                 Downloader& downloader, LoaderPopup& loadingPopup);

    void attach(Parts parts) { parts_ = std::move(parts); }
    /// Stops, and forgets all but the record player's parts.
    void renew();

    /// One step of the tonearm, `frames` sixtieths of a second after the last.
    void run(double frames);

    /// Swings the tonearm on, unless the gauge is running.
    void start();
    /// Silences the excerpt and sends the tonearm back.
    void stop();
    /// Puts everything at rest at once.
    void pause();
    /// Starts the excerpt, pauses it or lets it go on, as the phase allows.
    void toggle();
    /// Silences the excerpt and keeps its position.
    void suspend();
    /// Plays on from `position`, by default where it was suspended, if the tonearm is on the record.
    /// Refused for a moment after each one that was accepted.
    void resume(std::optional<Seconds> position = {});
    /// Stops the excerpt's channel and nothing else.
    void silence();
    /// The tonearm stands on the record no longer; for the moment at which the answer is right.
    void straighten();

    void beginScratch(Point at);
    /// Seeks by how far the finger has gone round the record; says whether there was anything to seek in.
    bool scratchTo(Point at);
    void endScratch();

    /// The level is won. An excerpt that is sounding goes on, and the whole track follows it.
    void endLevel();
    /// Plays the whole track once, unless it is sounding already.
    void playWholeTrack();

    /// The next start reads the level's excerpt again, with the gauge no longer paused.
    void unload();
    /// These two set how much of the excerpt plays: all of it, or the usual ten seconds.
    void fullDuration();
    void ResetDuration();
    Seconds GetDuration() const { return state_.currDuration; }

    Phase phase() const { return state_.phase; }
    void setPhase(Phase phase) { state_.phase = phase; }
    bool tonearmMoving() const;
    bool playing() const { return state_.playing; }
    /// Whether any excerpt has been loaded in this run.
    bool hasExcerpt() const { return musicHandler_ != nullptr; }
    /// The channel after it is for scratching and winding back.
    Channel currentChannel() const { return state_.currentChannel; }

    /// The player has heard the excerpt often enough to be offered the longer one.
    Signal<> durationOffered;

private:
    static constexpr Seconds shortExcerpt = 10s;

    struct State {
        Channel currentChannel = 5;
        bool playing = false;
        bool loaded = false;
        Seconds currDuration = shortExcerpt;
        Phase phase = Phase::AtRest;
        Point previousMove;
    };

    Gauge& gauge() const { return *parts_.gauge; }
    /// Says whether the tonearm has arrived.
    bool swingOn(double degrees) const;
    bool swingOff(double degrees) const;
    void turnLabel(double degrees);
    double calculateMove(Point point);

    /// Gets the level's excerpt ready; false when the longer one is offered instead.
    bool prepare();
    void loadMusic(const Fiche& fiche);
    void play();
    /// Says whether the excerpt sounds.
    bool playFrom(Seconds position);
    void onPlayRefused();
    void MusicEnded(PlayEnd end);

    const Toolkit& kit_;
    const Session& session_;
    const Connection& connection_;
    Library& library_;
    Downloader& downloader_;
    LoaderPopup& loadingPopup_;
    Parts parts_;
    State state_;
    Sound musicHandler_;              ///< The excerpt.
    double effectCompleteTurns_ = 0;  ///< Degrees that the label has turned, to wind back at a stop.
    Task resumeGuard_;
};

}  // namespace game::legacy
