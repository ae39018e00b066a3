/*
 * Runs the sound channels by the loop's clock. Each busy channel has a play, whose playhead alone
 * decides when it is over, and a voice that makes it audible while there is a mixer. The voices
 * can be dropped and made anew at the playhead's position without the play noticing. `update`
 * feeds the voices, moves the playheads on and then runs the callbacks of the plays that have
 * ended, including those stopped since the last update.
 */
#include "desktop/audio/open_al_audio.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "desktop/audio/mixer.hpp"
#include "desktop/audio/playhead.hpp"
#include "desktop/audio/sound_file.hpp"
#include "desktop/audio/voice.hpp"
#include "engine/device/console.hpp"
#include "engine/device/files.hpp"

namespace desktop {
namespace {

using engine::Channel;
using engine::Millis;

/// The most that is mixed between two feeds: a quarter of a second, well within what a voice has queued.
constexpr std::size_t maxMixStep = OpenAlAudio::mixRate / 4;

/// Long enough for the sound card to play out what it holds, and not to stop between two taps.
constexpr Millis silenceBeforeRest{2000};

bool isChannel(Channel channel) {
    return channel >= 1 && channel <= engine::Audio::channelCount;
}

std::size_t indexOf(Channel channel) {
    // Channels count from 1 and the array from 0, so channel 1 is at index 0. The channel must
    // have passed `isChannel`.
    return static_cast<std::size_t>(channel - 1);
}

double validVolume(double volume) {
    return std::clamp(volume, 0.0, 1.0);
}

}  // namespace

// What a busy channel is doing. A null entry in `plays_` is a free channel.
struct OpenAlAudio::Play {
    std::shared_ptr<SoundFile> sound;
    Playhead playhead;
    double volume = 1;
    std::function<void(engine::PlayEnd)> ended;
    bool paused = false;
    std::unique_ptr<Voice> voice;  ///< Only while there is a mixer.
};

OpenAlAudio::OpenAlAudio(const engine::Files& files, engine::Console& console, Output output)
    : files_(files), output_(output) {
    if (output_ != Output::Speakers) return;
    mixer_ = Mixer::openSpeakers();
    if (!mixer_) console.print("Warning: no sound card could be opened, so the game will be silent.");
}

OpenAlAudio::~OpenAlAudio() = default;

void OpenAlAudio::update(Millis elapsed) {
    // Mixed before the callbacks run, so a sound that one of them starts is first heard in the
    // next stretch of time.
    if (mixer_ && output_ == Output::Memory) record(elapsed);
    feedVoices();
    for (Channel channel = 1; channel <= channelCount; ++channel) {
        Play* play = playOn(channel);
        if (!play || play->paused) continue;
        play->playhead.advance(elapsed);
        if (play->playhead.finished()) finish(channel, true);
    }
    // The list is swapped out first, as a callback may stop other plays and so add to
    // `completions_`. Those new entries wait for the next update.
    for (const engine::Callback& completion : std::exchange(completions_, {})) completion();
    if (mixer_ && output_ == Output::Speakers) restWhenSilent(elapsed);
}

void OpenAlAudio::hold() {
    // Only the voices pause and the plays are not marked, so the next `update` feeds them and they
    // sound again. The tails are given up for good.
    tails_.clear();
    for (const auto& play : plays_) {
        if (play && play->voice) play->voice->pause();
    }
}

void OpenAlAudio::startRecording() {
    if (output_ != Output::Memory) throw std::logic_error("Only sound mixed into memory can be recorded");
    // Clears away an earlier recording while its mixer still exists, as its voices refer to it.
    takeMixed();
    mixer_ = Mixer::openLoopback(mixRate);
    if (!mixer_) throw std::runtime_error("OpenAL has no loopback device");
    // Plays already under way join the recording from where their playheads are now.
    for (const auto& play : plays_) {
        if (play) giveVoice(*play);
    }
}

std::vector<float> OpenAlAudio::takeMixed() {
    if (output_ != Output::Memory) return {};
    // The voices have to go before the mixer, because a voice selects its mixer when it is
    // destroyed.
    tails_.clear();
    for (const auto& play : plays_) {
        if (play) play->voice.reset();
    }
    mixer_.reset();
    recordedTime_ = {};
    return std::exchange(recording_, {});
}

engine::Sound OpenAlAudio::loadSound(const engine::FileRef& file) {
    // Starting a stream costs so little that short sounds need no path of their own.
    return loadStream(file);
}

engine::Sound OpenAlAudio::loadStream(const engine::FileRef& file) {
    auto content = files_.read(file);
    return content ? SoundFile::open(file, std::move(*content)) : nullptr;
}

Channel OpenAlAudio::start(const engine::Sound& sound, const engine::PlayOptions& options,
                           std::function<void(engine::PlayEnd)> ended) {
    const auto file = std::dynamic_pointer_cast<SoundFile>(sound);
    const Channel channel = options.channel == engine::noChannel ? findFreeChannel() : options.channel;
    // The cast gives null for no sound as well as for one of another kind. A busy channel is
    // refused, not taken over.
    if (!file || !isChannel(channel) || isBusy(channel)) return engine::noChannel;

    auto& play = plays_[indexOf(channel)];
    play = std::make_unique<Play>(
        Play{file, Playhead(file->length(), options), validVolume(options.volume), std::move(ended)});
    giveVoice(*play);
    // Told only once the play is in its place, so a listener already finds the channel busy.
    played.emit(file->origin(), options);
    return channel;
}

void OpenAlAudio::pause(Channel channel) {
    Play* play = playOn(channel);
    if (!play) return;
    play->paused = true;
    if (play->voice) play->voice->pause();
}

void OpenAlAudio::resume(Channel channel) {
    Play* play = playOn(channel);
    if (!play) return;
    play->paused = false;
    if (play->voice) play->voice->feed();
}

void OpenAlAudio::stop(Channel channel) {
    if (isBusy(channel)) finish(channel, false);
}

void OpenAlAudio::stopAll() {
    for (Channel channel = 1; channel <= channelCount; ++channel) stop(channel);
    tails_.clear();
}

void OpenAlAudio::seek(Channel channel, Millis position) {
    Play* play = playOn(channel);
    if (!play) return;
    play->playhead.seek(position);
    // The old voice has up to half a second queued from the old position, so it is replaced rather
    // than moved. The new one takes the played time from the playhead, and a fade-in goes on
    // instead of starting over.
    giveVoice(*play);
}

bool OpenAlAudio::isBusy(Channel channel) const {
    return playOn(channel) != nullptr;
}

bool OpenAlAudio::isPlaying(Channel channel) const {
    const Play* play = playOn(channel);
    return play && !play->paused;
}

Channel OpenAlAudio::findFreeChannel() const {
    for (Channel channel = 1; channel <= channelCount; ++channel) {
        if (!isBusy(channel)) return channel;
    }
    return engine::noChannel;
}

engine::Sound OpenAlAudio::soundOn(Channel channel) const {
    const Play* play = playOn(channel);
    return play ? play->sound : nullptr;
}

void OpenAlAudio::setVolume(Channel channel, double volume) {
    Play* play = playOn(channel);
    if (!play) return;
    play->volume = validVolume(volume);
    if (play->voice) play->voice->setGain(play->volume * masterVolume_);
}

double OpenAlAudio::volume(Channel channel) const {
    const Play* play = playOn(channel);
    return play ? play->volume : 0;
}

void OpenAlAudio::setMasterVolume(double volume) {
    masterVolume_ = validVolume(volume);
    // Sets each channel's own volume again to work out its gain anew: 0.5 under a master volume of
    // 0.5 gives 0.25. Free channels ignore the call.
    for (Channel channel = 1; channel <= channelCount; ++channel) setVolume(channel, this->volume(channel));
}

OpenAlAudio::Play* OpenAlAudio::playOn(Channel channel) const {
    return isChannel(channel) ? plays_[indexOf(channel)].get() : nullptr;
}

// Gives the play a voice at its playhead, in place of any it had. Without a mixer it goes on
// unheard. A paused play gets its voice too, but that stays silent until `resume` feeds it.
void OpenAlAudio::giveVoice(Play& play) {
    if (!mixer_) return;
    mixer_->setResting(false);
    play.voice = std::make_unique<Voice>(*mixer_, play.sound, play.playhead);
    play.voice->setGain(play.volume * masterVolume_);
    if (!play.paused) play.voice->feed();
}

// The channel must be busy. It is free as soon as the play is moved out, so the callback can start
// another sound on it.
void OpenAlAudio::finish(Channel channel, bool completed) {
    const auto play = std::move(plays_[indexOf(channel)]);
    // A stopped play keeps its voice, which falls silent when `play` goes out of scope.
    if (completed && play->voice) tails_.push_back(std::move(play->voice));
    if (!play->ended) return;
    completions_.push_back([ended = std::move(play->ended), channel, completed] {
        ended({channel, completed});
    });
}

void OpenAlAudio::feedVoices() {
    if (!mixer_) return;
    for (const auto& play : plays_) {
        // While there is a mixer every play has a voice: `start` and `startRecording` hand them
        // out, and `takeMixed` drops them together with the mixer.
        if (play && !play->paused) play->voice->feed();
    }
    for (const auto& tail : tails_) tail->feed();
    std::erase_if(tails_, [](const auto& tail) { return tail->finished(); });
}

void OpenAlAudio::restWhenSilent(Millis elapsed) {
    const bool silent = tails_.empty() && std::ranges::all_of(plays_, [](const auto& play) { return !play; });
    // Any play starts the count again, even a paused one. With 1990 ms of silence behind it, a
    // frame of 16 ms makes 2006 ms and the card rests.
    silentFor_ = silent ? silentFor_ + elapsed : Millis{};
    mixer_->setResting(silentFor_ >= silenceBeforeRest);
}

void OpenAlAudio::record(Millis elapsed) {
    recordedTime_ += elapsed;
    // Rounds the whole time and not each step, so the error does not add up. Three steps of 16 ms
    // are 705.6 samples each and make 2117 in all, where rounding every step would give 2118.
    const auto due = static_cast<std::size_t>(std::llround(engine::Seconds(recordedTime_).count() * mixRate));
    while (recording_.size() < due) {
        // Feeding before each step keeps the queues from running dry in a long update: one second
        // is 44100 samples, mixed in four steps of 11025.
        feedVoices();
        mixer_->render(std::min(due - recording_.size(), maxMixStep), recording_);
    }
}

}  // namespace desktop
