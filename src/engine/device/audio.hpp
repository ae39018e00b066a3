/// Sound on numbered channels.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/owner.hpp"
#include "engine/device/file_ref.hpp"

namespace engine {

/// A loaded sound or stream; freed when nobody holds it and no channel plays it.
class SoundData {
public:
    virtual ~SoundData() = default;
    virtual Millis length() const = 0;
};

/// Null when the file is missing or does not decode.
using Sound = std::shared_ptr<SoundData>;

/// Counts from 1. An operation on `noChannel` does nothing.
using Channel = int;
inline constexpr Channel noChannel = 0;

struct PlayOptions {
    Channel channel = noChannel;     ///< By default the first free one. A busy channel refuses the play.
    Millis from{};                   ///< Where in the sound to begin.
    std::optional<Millis> duration;  ///< Stop after playing this long; a pause halts the count.
    Millis fadeIn{};
    double volume = 1;
    bool loop = false;
};

struct PlayEnd {
    Channel channel = noChannel;
    bool completed = false;  ///< True when the sound or its duration ran out, false when it was stopped.
};

class Audio {
public:
    static constexpr int channelCount = 32;

    virtual ~Audio() = default;

    /// For a short sound that is played often.
    virtual Sound loadSound(const FileRef& file) = 0;
    /// For a long sound, which is decoded as it plays.
    virtual Sound loadStream(const FileRef& file) = 0;

    /// Gives the channel used, or `noChannel` when nothing plays.
    Channel play(const Sound& sound, const PlayOptions& options = {}) { return start(sound, options, {}); }

    /// `ended` comes from the loop, once, when the play runs out or is stopped.
    Channel play(const Owner& owner, const Sound& sound, const PlayOptions& options,
                 std::function<void(PlayEnd)> ended) {
        return start(sound, options, owner.guard(std::move(ended)));
    }

    virtual void pause(Channel channel) = 0;
    virtual void resume(Channel channel) = 0;
    virtual void stop(Channel channel) = 0;
    virtual void stopAll() = 0;
    virtual void seek(Channel channel, Millis position) = 0;
    void rewind(Channel channel) { seek(channel, 0ms); }

    /// Playing or paused.
    virtual bool isBusy(Channel channel) const = 0;
    virtual bool isPlaying(Channel channel) const = 0;
    virtual Channel findFreeChannel() const = 0;
    /// What the channel holds. A finished play frees its channel for anyone, so check before stopping late.
    virtual Sound soundOn(Channel channel) const = 0;

    virtual void setVolume(Channel channel, double volume) = 0;
    virtual double volume(Channel channel) const = 0;
    virtual void setMasterVolume(double volume) = 0;

protected:
    virtual Channel start(const Sound& sound, const PlayOptions& options,
                          std::function<void(PlayEnd)> ended) = 0;
};

}  // namespace engine
