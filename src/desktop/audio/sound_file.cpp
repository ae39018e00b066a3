#include "desktop/audio/sound_file.hpp"

#include <array>
#include <cmath>
#include <utility>

#include "desktop/audio/decoder.hpp"

namespace desktop {
namespace {

constexpr int minRate = 4'000;
constexpr int maxRate = 192'000;
constexpr engine::Seconds maxLength = std::chrono::hours(24);

/// How much of what a header promises must be there. Not all, as an MP3's length may be an estimate.
constexpr double requiredShare = 0.9;

/// The decoder hides this by shortening a WAV to what is left of it.
bool isCutShortWav(std::string_view content) {
    constexpr std::size_t sizeField = 4;
    constexpr std::size_t headerSize = 8;
    if (content.size() < headerSize || !content.starts_with("RIFF")) return false;
    double promised = 0;
    for (std::size_t i = headerSize; i > sizeField; --i) {
        promised = promised * 256 + static_cast<unsigned char>(content[i - 1]);
    }
    return static_cast<double>(content.size()) < promised * requiredShare;
}

bool decodesNearItsEnd(Decoder& decoder) {
    std::array<StereoFrame, 1> frame;
    decoder.seek(static_cast<std::int64_t>(static_cast<double>(decoder.frames()) * requiredShare));
    return decoder.read(frame) == frame.size();
}

}  // namespace

std::shared_ptr<SoundFile> SoundFile::open(engine::FileRef origin, std::string content) {
    if (isCutShortWav(content)) return nullptr;
    std::shared_ptr<SoundFile> sound(new SoundFile);
    sound->origin_ = std::move(origin);
    sound->content_ = std::move(content);

    Decoder decoder(sound->content_);
    sound->rate_ = decoder.rate();
    sound->frames_ = decoder.frames();
    if (sound->rate_ < minRate || sound->rate_ > maxRate) return nullptr;
    if (sound->frames_ <= 0 || sound->length() > maxLength) return nullptr;
    return decodesNearItsEnd(decoder) ? sound : nullptr;
}

engine::Millis SoundFile::length() const {
    return engine::Seconds(static_cast<double>(frames_) / rate_);
}

std::int64_t SoundFile::framesIn(engine::Millis time) const {
    return std::llround(engine::Seconds(time).count() * rate_);
}

}  // namespace desktop
