/// Where a play has got to, and when it will be over.
#pragma once

#include <optional>

#include "engine/device/audio.hpp"

namespace desktop {

class Playhead {
public:
    Playhead(engine::Millis length, const engine::PlayOptions& options);

    void advance(engine::Millis elapsed);
    /// Moves within the sound; the duration and the fade-in run on from where they were.
    void seek(engine::Millis position);

    engine::Millis position() const { return position_; }
    engine::Millis played() const { return played_; }
    engine::Millis fadeIn() const { return fadeIn_; }
    /// None for an endless loop.
    std::optional<engine::Millis> remaining() const;
    bool finished() const;

private:
    engine::Millis length_;
    std::optional<engine::Millis> duration_;
    engine::Millis fadeIn_;
    bool loop_;
    engine::Millis position_{};
    engine::Millis played_{};
};

}  // namespace desktop
