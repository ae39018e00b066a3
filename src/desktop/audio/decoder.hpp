/// Reads the samples of an encoded sound in memory. Several decoders can share one sound.
#pragma once

#include <sndfile.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace desktop {

struct StereoFrame {
    float left = 0;
    float right = 0;
};

class Decoder {
public:
    /// `content` must outlive the decoder. If it is no sound, there are no frames.
    explicit Decoder(std::string_view content);
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;
    ~Decoder();

    int rate() const { return info_.samplerate; }
    std::int64_t frames() const { return file_ ? info_.frames : 0; }

    void seek(std::int64_t frame);
    /// Gives how many frames it filled: fewer at the end of the sound, or where that is damaged.
    std::size_t read(std::span<StereoFrame> frames);

private:
    struct Cursor;

    std::string_view content_;
    sf_count_t offset_ = 0;
    SF_INFO info_{};
    SNDFILE* file_ = nullptr;
    bool lost_ = false;  ///< The last seek failed.
    std::vector<float> interleaved_;
};

}  // namespace desktop
