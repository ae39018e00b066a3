/*
 * Streams a sound into an OpenAL source through a fixed set of buffers. A buffer leaves `spare_`
 * when it is filled and queued, and returns there once it has been heard. The frame counters
 * belong to the end of the queue and so run ahead of the ear. `feed` has to come again before the
 * queue is used up, or the sound breaks off until it does.
 */
#include "desktop/audio/voice.hpp"

#include <AL/alext.h>

#include <algorithm>
#include <utility>

#include "desktop/audio/mixer.hpp"
#include "desktop/audio/playhead.hpp"
#include "desktop/audio/sound_file.hpp"

namespace desktop {

Voice::Voice(const Mixer& mixer, std::shared_ptr<const SoundFile> sound, const Playhead& playhead)
    : mixer_(mixer),
      sound_(std::move(sound)),
      decoder_(sound_->content()),
      position_(sound_->framesIn(playhead.position())),
      played_(sound_->framesIn(playhead.played())),
      fadeIn_(sound_->framesIn(playhead.fadeIn())) {
    // Stays empty for an endless loop, which `feed` then never sees reach zero.
    if (const auto remaining = playhead.remaining()) remaining_ = sound_->framesIn(*remaining);
    if (position_ > 0) decoder_.seek(position_);

    mixer_.select();
    alGenSources(1, &source_);
    // Left goes to left and right to right, with no placing in space.
    alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alGenBuffers(bufferCount, buffers_.data());
    spare_.assign(buffers_.begin(), buffers_.end());
}

Voice::~Voice() {
    mixer_.select();
    // The source goes first, as OpenAL does not delete a buffer that is still attached to one.
    alDeleteSources(1, &source_);
    alDeleteBuffers(bufferCount, buffers_.data());
}

void Voice::feed() {
    mixer_.select();
    // Asked first: a source that stops later still holds buffers already heard, and would repeat them.
    const bool wasPlaying = query(AL_SOURCE_STATE) == AL_PLAYING;
    reclaimBuffers();
    while (!spare_.empty() && remaining_ != 0) queueNext();
    // With every buffer spare there is nothing to play, so a voice that has been heard out is not
    // started again.
    if (!wasPlaying && spare_.size() < buffers_.size()) alSourcePlay(source_);
}

void Voice::pause() {
    mixer_.select();
    alSourcePause(source_);
}

void Voice::setGain(double gain) {
    mixer_.select();
    alSourcef(source_, AL_GAIN, static_cast<ALfloat>(gain));
}

bool Voice::finished() const {
    return remaining_ == 0 && spare_.size() == buffers_.size();
}

void Voice::reclaimBuffers() {
    for (ALint count = query(AL_BUFFERS_PROCESSED); count > 0; --count) {
        alSourceUnqueueBuffers(source_, 1, &spare_.emplace_back());
    }
}

void Voice::queueNext() {
    const std::int64_t bufferFrames = sound_->rate() / buffersPerSecond;
    // The last buffer may be shorter. At 44100 Hz a buffer takes 2205 frames, so 3000 remaining
    // frames go out as 2205 and 795.
    const std::int64_t count = std::min(bufferFrames, remaining_.value_or(bufferFrames));
    // The frames begin as zeros, so whatever the decoder does not fill is silence.
    std::vector<StereoFrame> frames(static_cast<std::size_t>(count));
    decode(frames);
    fade(frames);
    if (remaining_) *remaining_ -= count;

    const auto bytes = static_cast<ALsizei>(std::span(frames).size_bytes());
    alBufferData(spare_.back(), AL_FORMAT_STEREO_FLOAT32, frames.data(), bytes, sound_->rate());
    alSourceQueueBuffers(source_, 1, &spare_.back());
    spare_.pop_back();
}

/// Goes round at the end of the sound. What does not decode stays silent and keeps its time.
void Voice::decode(std::span<StereoFrame> frames) {
    // A short sound can go round several times in one buffer: 1000 frames fill 2205 as 1000, 1000
    // and 205. This ends only because `SoundFile::open` refuses a sound without frames.
    while (!frames.empty()) {
        if (position_ >= sound_->frames()) {
            position_ = 0;
            decoder_.seek(0);
        }
        const auto count = std::min(frames.size(), static_cast<std::size_t>(sound_->frames() - position_));
        decoder_.read(frames.first(count));
        // Counts what was asked for and not what was read, so damage does not shift the rest.
        position_ += static_cast<std::int64_t>(count);
        frames = frames.subspan(count);
    }
}

void Voice::fade(std::span<StereoFrame> frames) {
    for (StereoFrame& frame : frames) {
        // Also keeps a fade-in of zero from reaching the division. With 400 frames of fade-in,
        // frame 0 is silent and frame 100 has a gain of 0.25.
        if (played_ >= fadeIn_) return;
        const float gain = static_cast<float>(played_++) / static_cast<float>(fadeIn_);
        frame = {frame.left * gain, frame.right * gain};
    }
}

ALint Voice::query(ALenum property) const {
    ALint value = 0;
    alGetSourcei(source_, property, &value);
    return value;
}

}  // namespace desktop
