/*
 * Plays generated tunes through OpenAlAudio with its output in memory and compares the mixed
 * samples with computed ones. The fixture writes a sound into a temporary documents folder, loads
 * it as a stream and collects the end of its plays in `ends`. Sound moves on through calls of
 * update, so tests step it with `advance`, while `listen` also records what is mixed meanwhile.
 * The last test opens the speaker output in a child process.
 */
#include "desktop/audio/open_al_audio.hpp"

#include <gmock/gmock.h>
#include <sndfile.h>

#include <cstdlib>
#include <iostream>

#include "desktop/files/disk_files.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/device/console.hpp"
#include "support/samples.hpp"
#include "support/temporary_folder.hpp"

namespace desktop {
namespace {

using namespace std::chrono_literals;
using namespace support;
using engine::Channel;
using engine::Millis;
using engine::noChannel;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

/// Covers the rounding to 16 bits, and is far less than a shift by one sample would cause.
constexpr double exact = 1e-3;

// Warnings go to stderr, where the tests can capture them or match them after a child process has
// exited.
struct StderrConsole : engine::Console {
    void print(std::string_view line) override { std::cerr << line << '\n'; }
};

class Sounding : public testing::Test {
protected:
    engine::Sound load(const std::string& content) {
        files.write(file, content);
        return audio.loadStream(file);
    }

    std::string mp3Of(const Samples& samples) {
        const engine::FileRef encoded = engine::inTemporary("encoded.mp3");
        SF_INFO info{.samplerate = OpenAlAudio::mixRate,
                     .channels = 1,
                     .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
        // The encoded file is complete only after sf_close has flushed the encoder, so it is read
        // back after that. With one channel, the count of samples is also the count of frames.
        SNDFILE* out = sf_open(files.pathOf(encoded)->c_str(), SFM_WRITE, &info);
        sf_write_float(out, samples.data(), std::ssize(samples));
        sf_close(out);
        return files.read(encoded).value();
    }

    Channel play(const engine::PlayOptions& options = {}) {
        return audio.play(owner, sound, options,
                          [this](engine::PlayEnd end) { ends.emplace_back(end.channel, end.completed); });
    }

    void advance(Millis time, Millis frame = 10ms) {
        // The last step is cut to what is left, so the steps add up to `time`: 2500ms in frames of
        // 1500ms runs as 1500 and 1000.
        for (; time > 0ms; time -= frame) audio.update(std::min(time, frame));
    }

    Samples listen(Millis time, Millis frame = 10ms) {
        audio.startRecording();
        advance(time, frame);
        return audio.takeMixed();
    }

    /// How far a part of the recording is from the tune as it sounds from `position` on.
    double errorOf(const Samples& heard, Millis from, Millis to, Millis position) {
        return largestDifference(between(heard, from, to), between(tune, position, position + to - from));
    }

    // The order of the members matters: `sound` is loaded in its initialiser and needs the folder,
    // files, audio, file name and tune before it. Destruction runs in reverse, so the folder goes
    // last.
    TemporaryFolder folder;
    DiskFiles files{folder.subfolder("resources"), folder.subfolder("documents"),
                    folder.subfolder("temporary")};
    StderrConsole console;
    OpenAlAudio audio{files, console, OpenAlAudio::Output::Memory};
    engine::Scheduler scheduler{[] { return engine::WallTime(); }};
    engine::Owner owner{scheduler};

    const engine::FileRef file = engine::inDocuments("sound");
    // Four tones of 500ms make a tune of 2s. Their pitches differ, so a sound that comes from the
    // wrong part of the tune does not match.
    const Samples tune = tones({443, 661, 887, 1103}, 500ms);
    engine::Sound sound = load(wavOf(tune));
    std::vector<std::pair<Channel, bool>> ends;
};

TEST_F(Sounding, PlaysEverySampleHoweverLongTheFramesAre) {
    EXPECT_EQ(sound->length(), 2s);
    for (const Millis frame : {engine::frameTime, Millis(200), Millis(1500)}) {
        SCOPED_TRACE(frame.count());
        play();
        const Samples heard = listen(2500ms, frame);
        EXPECT_LT(errorOf(heard, 0s, 2s, 0s), exact);
        EXPECT_EQ(loudness(between(heard, 2s, 2500ms)), 0);
    }
    // The sound has ended before each next round, so its channel is free again and all three plays
    // get channel 1.
    EXPECT_THAT(ends, ElementsAre(Pair(1, true), Pair(1, true), Pair(1, true)));
}

TEST_F(Sounding, KeepsThePitchOfOtherRatesAndBothSidesOfStereo) {
    Samples rightOnly;
    // Each mono sample becomes a pair with a silent left side.
    for (const float sample : tones({880}, 500ms)) rightOnly.insert(rightOnly.end(), {0, sample});
    // The samples are made for the mix rate but declared at half of it, so 500ms of them last 1s
    // and 880 Hz sounds as 440 Hz. One silent side leaves half the loudness in the mix.
    sound = load(wavOf(rightOnly, OpenAlAudio::mixRate / 2, 2));
    EXPECT_EQ(sound->length(), 1s);
    play();
    const Samples heard = listen(1s);
    EXPECT_EQ(dominantPitch(between(heard, 800ms, 900ms)), 440);
    EXPECT_NEAR(loudness(heard), loudness(tune) / 2, 0.01);
}

TEST_F(Sounding, FadesInSampleBySampleFromWhereItBegins) {
    Samples expected = between(tune, 700ms, 1700ms);
    const std::size_t fading = between(tune, 0ms, 600ms).size();
    // The expected gain grows with each sample, from 0 at the start to 1 after 600ms. Listening in
    // frames of 200ms would show a gain that changes only once a frame.
    for (std::size_t i = 0; i < fading; ++i)
        expected[i] *= static_cast<float>(i) / static_cast<float>(fading);
    play({.from = 700ms, .fadeIn = 600ms});
    EXPECT_LT(largestDifference(listen(1s, 200ms), expected), exact);
}

TEST_F(Sounding, SeekIsExactAndLeavesTheDurationRunning) {
    audio.startRecording();
    const Channel channel = play({.duration = 900ms});
    advance(300ms);
    audio.seek(channel, 1230ms);
    advance(300ms);
    audio.rewind(channel);
    // 300ms of the 900ms are left here. In frames of 200ms the end falls in the middle of the
    // second one, and the sound must stop there and not at the edge of the frame.
    advance(700ms, 200ms);
    const Samples heard = audio.takeMixed();
    EXPECT_LT(errorOf(heard, 300ms, 600ms, 1230ms), exact);
    EXPECT_LT(errorOf(heard, 600ms, 900ms, 0ms), exact);
    EXPECT_EQ(loudness(between(heard, 900ms, 1300ms)), 0);
}

TEST_F(Sounding, SeekIsExactInAnMp3) {
    sound = load(mp3Of(tune));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->length(), 2s);
    play();
    const Samples whole = listen(2s);
    // MP3 loses detail, so the decoded sound is only near the tune. The seeks below are compared
    // with this full decoding instead, where the strict limit holds.
    EXPECT_LT(errorOf(whole, 100ms, 400ms, 100ms), 0.05);
    for (const Millis position : {10ms, 330ms, 1010ms, 1770ms}) {
        // Ends the earlier play, so that only the one that starts at `position` is in the mix.
        audio.stopAll();
        play({.from = position});
        EXPECT_LT(largestDifference(listen(200ms), between(whole, position, position + 200ms)), exact)
            << position.count();
    }
}

TEST_F(Sounding, PauseHaltsTheSoundAndItsDuration) {
    audio.startRecording();
    const Channel channel = play({.duration = 1s});
    advance(330ms);
    audio.pause(channel);
    advance(2s);
    EXPECT_TRUE(audio.isBusy(channel));
    EXPECT_FALSE(audio.isPlaying(channel));
    audio.resume(channel);
    // 330 + 660 = 990ms of the duration have sounded, the pause of 2s not counted, so the end
    // comes with the next 10ms.
    advance(660ms);
    EXPECT_THAT(ends, IsEmpty());
    advance(10ms);
    EXPECT_THAT(ends, ElementsAre(Pair(channel, true)));
    const Samples heard = audio.takeMixed();
    EXPECT_EQ(loudness(between(heard, 330ms, 2330ms)), 0);
    // The recording includes the pause: what sounds from 2330ms on is the tune from 330ms on.
    EXPECT_LT(errorOf(heard, 2330ms, 3s, 330ms), exact);
}

TEST_F(Sounding, LoopsWithoutASeamAndKeepsItsPlaceWhileNobodyListens) {
    const Channel channel = play({.loop = true});
    advance(61500ms);
    // 61500ms are 30 rounds of 2s and 1500ms, so recording starts at 1500ms of the tune. It hears
    // the last 500ms and then the beginning, with the seam in between.
    const Samples heard = listen(1500ms);
    EXPECT_LT(errorOf(heard, 0ms, 500ms, 1500ms), exact);
    EXPECT_LT(errorOf(heard, 500ms, 1500ms, 0ms), exact);
    EXPECT_TRUE(audio.isPlaying(channel));
}

TEST_F(Sounding, ChannelAndMasterVolumesMultiply) {
    audio.startRecording();
    const Channel channel = play({.volume = 0.5});
    advance(500ms);
    audio.setMasterVolume(0.5);
    advance(500ms);
    audio.setVolume(channel, 0.2);
    advance(500ms);
    const Samples heard = audio.takeMixed();
    // The expected factors are 0.5, then 0.5 * 0.5 = 0.25, then 0.2 * 0.5 = 0.1. The first 100ms
    // of each stretch are left out of the measurement.
    EXPECT_NEAR(loudness(between(heard, 100ms, 500ms)) / loudness(tune), 0.5, 0.005);
    EXPECT_NEAR(loudness(between(heard, 600ms, 1000ms)) / loudness(tune), 0.25, 0.005);
    EXPECT_NEAR(loudness(between(heard, 1100ms, 1500ms)) / loudness(tune), 0.1, 0.005);
}

TEST_F(Sounding, OneStreamPlaysOnTwoChannelsAndOutlivesItsHandleAndFile) {
    play();
    play({.from = 1s});
    // Handle and file go before the first update, so both plays must keep the stream alive by
    // themselves.
    sound.reset();
    files.remove(file);
    Samples expected = between(tune, 0s, 1s);
    // The second play is 1s ahead, so each expected sample is the sum of two that lie half the
    // tune apart. The tune is twice as long as `expected`, which keeps the index in range.
    for (std::size_t i = 0; i < expected.size(); ++i) expected[i] += tune[expected.size() + i];
    EXPECT_LT(largestDifference(listen(1s), expected), exact);
}

TEST_F(Sounding, CompletionsComeOnceFromTheLoopAndNotAfterTheirOwner) {
    // A stop, a duration of zero and a start beyond the end of the sound are all over at once, yet
    // their completions wait for the next update. Only the stopped one reports false.
    audio.stop(play({.channel = 5}));
    play({.channel = 6, .duration = 0ms});
    play({.channel = 7, .from = 1h});
    EXPECT_THAT(ends, IsEmpty());
    EXPECT_EQ(loudness(listen(100ms)), 0);
    EXPECT_THAT(ends, ElementsAre(Pair(5, false), Pair(6, true), Pair(7, true)));

    audio.stop(play());
    // The stopped play still has its completion outstanding. Cancelling the owner before the next
    // update drops it, so the count stays at 3.
    owner.cancelAll();
    advance(100ms);
    EXPECT_EQ(ends.size(), 3U);
}

TEST_F(Sounding, ACompletionMayPlayAgainOnItsChannel) {
    // The callback runs when the channel is free again. The second play must follow without a gap,
    // so the third second equals the first second of the tune.
    audio.play(owner, sound, {}, [this](engine::PlayEnd end) { play({.channel = end.channel}); });
    EXPECT_LT(errorOf(listen(3s), 2s, 3s, 0s), exact);
}

TEST_F(Sounding, RefusesBusyAndUnknownChannels) {
    EXPECT_EQ(audio.play(nullptr), noChannel);
    EXPECT_EQ(play({.channel = 1}), 1);
    // Channels count from 1 to channelCount: 1 is busy here, and the other two lie just outside or
    // below the range.
    for (const Channel channel : {1, -1, OpenAlAudio::channelCount + 1})
        EXPECT_EQ(play({.channel = channel}), noChannel);
    for (Channel channel = 2; channel <= OpenAlAudio::channelCount; ++channel) EXPECT_EQ(play(), channel);
    EXPECT_EQ(play(), noChannel);
    // Stopping noChannel must free nothing, so 9 is the only free channel afterwards.
    audio.stop(noChannel);
    audio.stop(9);
    EXPECT_EQ(audio.findFreeChannel(), 9);
}

TEST_F(Sounding, WhatDoesNotDecodeIsNoSound) {
    const std::string wav = wavOf(tune);
    const std::string mp3 = mp3Of(tune);
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"a page", "<html><body>404 Not Found</body></html>"},
        {"no samples", wavOf({})},
        {"half a WAV", wav.substr(0, wav.size() / 2)},
        {"half an MP3", mp3.substr(0, mp3.size() / 2)},
        {"the start of an MP3", mp3.substr(0, 100)},
        {"one sample a second", wavOf(tune, 1)},
        {"a billion samples a second", wavOf(tune, 1'000'000'000)},
        {"60000 channels", wavOf(tune, 44100, 60'000)},
    };
    // Captures stderr because rejected content must be refused silently, without a line from the
    // console or from a decoder.
    testing::internal::CaptureStderr();
    for (const auto& [name, content] : cases) EXPECT_FALSE(load(content)) << name;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(audio.loadSound("missing.wav"));
}

TEST_F(Sounding, WithoutASoundCardWarnsOnceAndKeepsTime) {
    const auto playWithoutCard = [this] {
        setenv("ALSOFT_DRIVERS", "none", 1);
        OpenAlAudio silent(files, console, OpenAlAudio::Output::Speakers);
        const Channel channel = silent.play(silent.loadStream(file));
        // 1990 + 10ms is the length of the tune: without a card the sound still has to last its
        // time and then free its channel.
        silent.update(1990ms);
        const bool lasted = silent.isPlaying(channel);
        silent.update(10ms);
        // _Exit runs no destructors, so the child removes its temporary folder by hand.
        std::filesystem::remove_all(folder.path());
        std::_Exit(lasted && !silent.isBusy(channel) ? 0 : 1);
    };
    // OpenAL reads its drivers once, so this takes a fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The pattern is anchored at both ends and allows one line break, so a second warning would
    // fail it.
    EXPECT_EXIT(playWithoutCard(), testing::ExitedWithCode(0), "^Warning: no sound card[^\n]*\n$");
}

}  // namespace
}  // namespace desktop
