/// A sound held in memory as it was on disk, so that it plays on whatever becomes of its file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/device/audio.hpp"

namespace desktop {

class SoundFile : public engine::SoundData {
public:
    /// Null for content that is no sound, or that holds much less than its header promises.
    static std::shared_ptr<SoundFile> open(engine::FileRef origin, std::string content);

    engine::Millis length() const override;
    const engine::FileRef& origin() const { return origin_; }
    std::string_view content() const { return content_; }
    int rate() const { return rate_; }
    std::int64_t frames() const { return frames_; }
    std::int64_t framesIn(engine::Millis time) const;

private:
    SoundFile() = default;

    engine::FileRef origin_;
    std::string content_;
    int rate_ = 0;
    std::int64_t frames_ = 0;
};

}  // namespace desktop
