/*
 * Keeps two times for a play: the position in the sound, which `seek` moves, and the time played,
 * which only `advance` moves and which is held against the duration.
 */
#include "desktop/audio/playhead.hpp"

#include <algorithm>
#include <cmath>

namespace desktop {
namespace {

using engine::Millis;

/// Sixty frames add up to a hair less than a second.
constexpr Millis roundingError{1e-4};

}  // namespace

Playhead::Playhead(Millis length, const engine::PlayOptions& options)
    : length_(length), duration_(options.duration), fadeIn_(options.fadeIn), loop_(options.loop) {
    seek(options.from);
}

void Playhead::advance(Millis elapsed) {
    played_ += elapsed;
    seek(position_ + elapsed);
}

void Playhead::seek(Millis position) {
    position = std::max(Millis{}, position);
    // In a loop of 1000 ms, 2300 ms becomes 300 ms; without the loop it stops at 1000 ms.
    position_ = loop_ ? Millis(std::fmod(position.count(), length_.count())) : std::min(position, length_);
}

std::optional<Millis> Playhead::remaining() const {
    const Millis ofSound = length_ - position_;
    if (!duration_) return loop_ ? std::nullopt : std::optional(ofSound);
    const Millis ofDuration = std::max(Millis{}, *duration_ - played_);
    // A loop ends by its duration alone, any other play by whichever comes first.
    return loop_ ? ofDuration : std::min(ofDuration, ofSound);
}

bool Playhead::finished() const {
    const auto left = remaining();
    return left && *left < roundingError;
}

}  // namespace desktop
