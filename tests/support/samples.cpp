/*
 * Generates sine tones, packs samples into WAV bytes and measures recordings by loudness, pitch
 * and difference. Durations become sample counts through one helper at the mix rate, so making,
 * cutting and measuring agree on lengths. Nothing is resampled: a rate given to `wavOf` only goes
 * into the header.
 */
#include "support/samples.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "desktop/audio/open_al_audio.hpp"

namespace support {
namespace {

using namespace std::chrono_literals;

constexpr int mixRate = desktop::OpenAlAudio::mixRate;

std::size_t countIn(engine::Millis time) {
    return static_cast<std::size_t>(std::llround(engine::Seconds(time).count() * mixRate));
}

double radiansPerSample(double pitch) {
    return 2 * std::numbers::pi * pitch / mixRate;
}

// The lowest byte comes first: 258 in two bytes gives 2, then 1. Negative values come out in two's
// complement, as 16-bit samples need.
std::string littleEndian(long value, int size) {
    std::string bytes;
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
    return bytes;
}

// The size counts the content alone, without the eight bytes of name and size. Contents here have
// even lengths, so no padding byte is needed.
std::string chunk(const std::string& name, const std::string& content) {
    return name + littleEndian(std::ssize(content), 4) + content;
}

// Turns the running sum by one sample's angle before adding the next, which gives the size of the
// Fourier sum at this pitch. A matching wave adds up while others largely cancel. The result grows
// with the number of samples, so compare only results from equally long input.
double strengthOf(double pitch, std::span<const float> samples) {
    const std::complex<double> turn = std::polar(1.0, radiansPerSample(pitch));
    std::complex<double> sum;
    for (const double sample : samples) sum = sum * turn + sample;
    return std::abs(sum);
}

}  // namespace

Samples tones(const std::vector<double>& pitches, engine::Millis each) {
    Samples samples;
    for (const double pitch : pitches) {
        for (std::size_t i = 0, count = countIn(each); i < count; ++i) {
            samples.push_back(
                static_cast<float>(std::sin(radiansPerSample(pitch) * static_cast<double>(i)) / 2));
        }
    }
    return samples;
}

std::string wavOf(std::span<const float> samples, int rate, int channels) {
    constexpr int pcm = 1;
    // Bytes for one sample on every channel: stereo at 44100 Hz has frames of 4 bytes and 176400
    // bytes a second.
    const long frameSize = 2L * channels;
    const std::string format = littleEndian(pcm, 2) + littleEndian(channels, 2) + littleEndian(rate, 4) +
                               littleEndian(rate * frameSize, 4) + littleEndian(frameSize, 2) +
                               littleEndian(16, 2);
    std::string data;
    // Samples must lie within -1 to 1, which maps to -32767 to 32767; only the low 16 bits are
    // kept.
    for (const float sample : samples) data += littleEndian(std::lround(sample * 32767), 2);
    return chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", data));
}

std::string wavOf(std::span<const float> samples) {
    return wavOf(samples, mixRate);
}

Samples between(std::span<const float> samples, engine::Millis from, engine::Millis to) {
    if (from > to || countIn(to) > samples.size()) throw std::out_of_range("The recording is too short");
    const auto part = samples.first(countIn(to)).subspan(countIn(from));
    return {part.begin(), part.end()};
}

double loudness(std::span<const float> samples) {
    double sum = 0;
    for (const double sample : samples) sum += sample * sample;
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// Shorter input is measured whole. Only a strictly greater strength replaces the best, so silence
// leaves 0 and a tie goes to the lower pitch.
double dominantPitch(std::span<const float> samples) {
    samples = samples.first(std::min(samples.size(), countIn(100ms)));
    double best = 0;
    double bestStrength = 0;
    for (int pitch = 50; pitch <= 4000; pitch += 10) {
        const double strength = strengthOf(pitch, samples);
        if (strength <= bestStrength) continue;
        best = pitch;
        bestStrength = strength;
    }
    return best;
}

double largestDifference(std::span<const float> a, std::span<const float> b) {
    if (a.size() != b.size()) return std::numeric_limits<double>::infinity();
    double largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i) largest = std::max<double>(largest, std::abs(a[i] - b[i]));
    return largest;
}

}  // namespace support
