/// The sound channels, mixed by OpenAL. They keep the loop's time whether or not anything can be heard.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/device/audio.hpp"

namespace engine {
class Console;
class Files;
}  // namespace engine

namespace desktop {

class Mixer;
class Voice;

class OpenAlAudio : public engine::Audio {
public:
    enum class Output { Speakers, Memory };

    /// Samples a second of what `takeMixed` gives.
    static constexpr int mixRate = 44100;

    OpenAlAudio(const engine::Files& files, engine::Console& console, Output output);
    ~OpenAlAudio() override;

    /// Once a frame: moves every channel on and delivers the completions.
    void update(engine::Millis elapsed);

    /// Silences every channel until the next `update`, for when the loop is about to stand still.
    void hold();

    /// With `Output::Memory`, nothing is decoded or mixed but between these two calls.
    void startRecording();
    /// Ends the recording: mono samples from -1 to 1, exactly as long as the time that has elapsed.
    std::vector<float> takeMixed();

    /// Tells of each play as it starts.
    engine::Signal<const engine::FileRef&, const engine::PlayOptions&> played;

    engine::Sound loadSound(const engine::FileRef& file) override;
    engine::Sound loadStream(const engine::FileRef& file) override;

    void pause(engine::Channel channel) override;
    void resume(engine::Channel channel) override;
    void stop(engine::Channel channel) override;
    void stopAll() override;
    void seek(engine::Channel channel, engine::Millis position) override;

    bool isBusy(engine::Channel channel) const override;
    bool isPlaying(engine::Channel channel) const override;
    engine::Channel findFreeChannel() const override;
    engine::Sound soundOn(engine::Channel channel) const override;

    void setVolume(engine::Channel channel, double volume) override;
    double volume(engine::Channel channel) const override;
    void setMasterVolume(double volume) override;

protected:
    engine::Channel start(const engine::Sound& sound, const engine::PlayOptions& options,
                          std::function<void(engine::PlayEnd)> ended) override;

private:
    struct Play;

    Play* playOn(engine::Channel channel) const;
    void giveVoice(Play& play);
    void finish(engine::Channel channel, bool completed);
    void feedVoices();
    void restWhenSilent(engine::Millis elapsed);
    void record(engine::Millis elapsed);

    const engine::Files& files_;
    Output output_;
    std::unique_ptr<Mixer> mixer_;  ///< Null while nobody can listen.
    std::array<std::unique_ptr<Play>, channelCount> plays_;
    /// The sound card runs a little behind the loop, so completed plays are left to be heard out.
    std::vector<std::unique_ptr<Voice>> tails_;
    std::vector<engine::Callback> completions_;
    double masterVolume_ = 1;
    engine::Millis silentFor_{};
    engine::Millis recordedTime_{};
    std::vector<float> recording_;
};

}  // namespace desktop
