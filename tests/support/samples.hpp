/// Makes sounds for tests and measures what `OpenAlAudio` mixed. Samples are mono, at its `mixRate`.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/time.hpp"

namespace support {

using Samples = std::vector<float>;

/// A sine wave for each pitch (in hertz, 0 for silence) in turn, at half of full scale.
Samples tones(const std::vector<double>& pitches, engine::Millis each);

/// The content of a 16-bit WAV file. With several channels, the samples are taken as interleaved.
std::string wavOf(std::span<const float> samples, int rate, int channels = 1);
std::string wavOf(std::span<const float> samples);

/// Throws when the samples end before `to`.
Samples between(std::span<const float> samples, engine::Millis from, engine::Millis to);

/// The root mean square: 0 for silence, 0.354 for `tones`.
double loudness(std::span<const float> samples);

/// The strongest pitch from 50 to 4000 Hz in the first tenth of a second, to 10 Hz; 0 for silence.
double dominantPitch(std::span<const float> samples);

/// The largest gap between two sounds at any one sample; infinite when their lengths differ.
double largestDifference(std::span<const float> a, std::span<const float> b);

}  // namespace support
