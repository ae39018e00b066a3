/// The audible side of a play: an OpenAL source that is fed a little ahead of the listener.
#pragma once

#include <AL/al.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "desktop/audio/decoder.hpp"

namespace desktop {

class Mixer;
class Playhead;
class SoundFile;

/// The fade-in and the end are worked into the samples, so they are exact however uneven the frames are.
class Voice {
public:
    /// Sounds from `playhead` to the end of the play, but not before the first `feed`.
    Voice(const Mixer& mixer, std::shared_ptr<const SoundFile> sound, const Playhead& playhead);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Tops up the queue and sets the source going, also after a pause or after it ran dry.
    void feed();
    void pause();
    void setGain(double gain);
    /// Everything has been heard.
    bool finished() const;

private:
    /// Together they hold half a second.
    static constexpr int bufferCount = 10;
    static constexpr int buffersPerSecond = 20;

    void reclaimBuffers();
    void queueNext();
    void decode(std::span<StereoFrame> frames);
    void fade(std::span<StereoFrame> frames);
    ALint query(ALenum property) const;

    const Mixer& mixer_;
    std::shared_ptr<const SoundFile> sound_;
    Decoder decoder_;
    ALuint source_ = 0;
    std::array<ALuint, bufferCount> buffers_{};
    std::vector<ALuint> spare_;

    // In frames, as far as the queue reaches.
    std::int64_t position_;
    std::int64_t played_;
    std::int64_t fadeIn_;
    std::optional<std::int64_t> remaining_;
};

}  // namespace desktop
