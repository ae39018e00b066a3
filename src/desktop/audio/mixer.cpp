#include "desktop/audio/mixer.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <array>

#include "desktop/audio/decoder.hpp"
#include "desktop/audio/muted_stderr.hpp"

namespace desktop {

std::unique_ptr<Mixer> Mixer::openSpeakers() {
    const MutedStderr muted;
    return adopt(alcOpenDevice(nullptr), nullptr);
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

std::unique_ptr<Mixer> Mixer::adopt(ALCdevice* device, const ALCint* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (context) return std::unique_ptr<Mixer>(new Mixer(device, context));
    alcCloseDevice(device);
    return nullptr;
}

Mixer::~Mixer() {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void Mixer::select() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

void Mixer::render(std::size_t count, std::vector<float>& samples) const {
    std::vector<StereoFrame> frames(count);
    alcRenderSamplesSOFT(device_, frames.data(), static_cast<ALCsizei>(count));
    for (const StereoFrame& frame : frames) samples.push_back((frame.left + frame.right) / 2);
}

}  // namespace desktop
