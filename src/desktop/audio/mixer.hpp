/// An OpenAL device with its context: the sound card, or a loopback that mixes on demand.
#pragma once

#include <AL/alc.h>

#include <cstddef>
#include <memory>
#include <vector>

namespace desktop {

class Mixer {
public:
    /// Null when there is no such device.
    static std::unique_ptr<Mixer> openSpeakers();
    static std::unique_ptr<Mixer> openLoopback(int rate);

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer();

    /// OpenAL calls go to the mixer that was selected last.
    void select() const;

    /// A sound card that rests is not fed silence a hundred times a second.
    void setResting(bool resting);

    /// Loopback only: mixes the next `count` samples and appends them, in mono.
    void render(std::size_t count, std::vector<float>& samples) const;

private:
    Mixer(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    static std::unique_ptr<Mixer> adopt(ALCdevice* device, const ALCint* attributes);

    ALCdevice* device_;
    ALCcontext* context_;
    bool resting_ = false;
};

}  // namespace desktop
