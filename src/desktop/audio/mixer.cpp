/*
 * Opens an OpenAL device with a context on it and owns both until the end. Both ways of opening go
 * through `adopt`, so a mixer exists only when it has the two of them. OpenAL calls act on the
 * current context, which is why a mixer is selected before its sources are touched.
 */
#include "desktop/audio/mixer.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>

#include <array>
#include <utility>

#include "desktop/audio/decoder.hpp"
#include "desktop/audio/muted_stderr.hpp"

namespace desktop {

std::unique_ptr<Mixer> Mixer::openSpeakers() {
    const MutedStderr muted;
    // No effects are used, and room for them takes most of a megabyte.
    const std::array<ALCint, 3> attributes{ALC_MAX_AUXILIARY_SENDS, 0, 0};
    return adopt(alcOpenDevice(nullptr), attributes.data());
}

std::unique_ptr<Mixer> Mixer::openLoopback(int rate) {
    const MutedStderr muted;
    // The limiter looks ahead, which would shift every sample.
    const std::array<ALCint, 9> attributes{ALC_FORMAT_CHANNELS_SOFT,
                                           ALC_STEREO_SOFT,  //
                                           ALC_FORMAT_TYPE_SOFT,
                                           ALC_FLOAT_SOFT,  //
                                           ALC_FREQUENCY,
                                           rate,  //
                                           ALC_OUTPUT_LIMITER_SOFT,
                                           ALC_FALSE,
                                           0};
    return adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data());
}

// Takes over the device: when no context can be made for it, it is closed here and the caller has
// nothing to free.
std::unique_ptr<Mixer> Mixer::adopt(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context) return std::unique_ptr<Mixer>(new Mixer(device, context));
    alcCloseDevice(device);
    return nullptr;
}

Mixer::~Mixer() {
    // A context must not be current when it is destroyed, and the device closes only once its
    // context is gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void Mixer::select() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

void Mixer::setResting(bool resting) {
    // Cheap to call every frame, as the device hears only of changes.
    if (std::exchange(resting_, resting) == resting) return;
    resting ? alcDevicePauseSOFT(device_) : alcDeviceResumeSOFT(device_);
}

void Mixer::render(std::size_t count, std::vector<float>& samples) const {
    std::vector<StereoFrame> frames(count);
    alcRenderSamplesSOFT(device_, frames.data(), static_cast<ALCsizei>(count));
    // A frame of 0.5 and 0.1 becomes 0.3.
    for (const StereoFrame& frame : frames) samples.push_back((frame.left + frame.right) / 2);
}

}  // namespace desktop
