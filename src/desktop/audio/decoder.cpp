/*
 * Decodes audio from memory into stereo frames with libsndfile, which reaches the bytes through
 * the callbacks in `Cursor`. The constructor opens the content, `seek` moves to a frame, and
 * `read` fills the caller's span from there on. Neither content that cannot be opened nor a failed
 * seek throws: `read` then gives no frames, after a failed seek until a later one succeeds.
 */
#include "desktop/audio/decoder.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "desktop/audio/muted_stderr.hpp"

namespace desktop {
namespace {

/// An MP3 block borrows bits from up to a dozen before it, so decoding must begin that much earlier.
constexpr sf_count_t mp3RunUp = 12 * 1152;

float withinRange(float sample) {
    // `clamp` would let NaN through, as it compares false with both bounds.
    return std::isnan(sample) ? 0 : std::clamp(sample, -1.0F, 1.0F);
}

}  // namespace

/// Presents the content to libsndfile as a file.
struct Decoder::Cursor {
    // libsndfile keeps this pointer from the opening on, so the decoder has to stay at its address
    // while the file is open.
    static Decoder& of(void* decoder) { return *static_cast<Decoder*>(decoder); }
    static sf_count_t size(void* decoder) { return std::ssize(of(decoder).content_); }
    static sf_count_t tell(void* decoder) { return of(decoder).offset_; }

    static sf_count_t seek(sf_count_t offset, int whence, void* decoder) {
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? tell(decoder) : size(decoder);
        // Clamping the offset before the addition keeps the sum inside the content: at 100, a step
        // of -300 becomes -100 and lands on 0.
        return of(decoder).offset_ = base + std::clamp(offset, -base, size(decoder) - base);
    }

    static sf_count_t read(void* to, sf_count_t wanted, void* decoder) {
        const sf_count_t count = std::clamp<sf_count_t>(wanted, 0, size(decoder) - tell(decoder));
        std::copy_n(of(decoder).content_.data() + tell(decoder), count, static_cast<char*>(to));
        of(decoder).offset_ += count;
        return count;
    }
};

Decoder::Decoder(std::string_view content) : content_(content) {
    SF_VIRTUAL_IO io{
        .get_filelen = Cursor::size, .seek = Cursor::seek, .read = Cursor::read, .tell = Cursor::tell};
    const MutedStderr muted;
    file_ = sf_open_virtual(&io, SFM_READ, &info_, this);
}

Decoder::~Decoder() {
    if (file_) sf_close(file_);
}

void Decoder::seek(std::int64_t frame) {
    const MutedStderr muted;
    const bool isMp3 = (info_.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_MPEG;
    // For frame 20000 of an MP3 this goes back to 6176 and decodes 13824 frames only to drop them;
    // for frame 5000 it begins at 0. Other formats read no frames below, which passes as success.
    const sf_count_t runUp = isMp3 ? std::min<sf_count_t>(frame, mp3RunUp) : 0;
    interleaved_.resize(static_cast<std::size_t>(runUp * info_.channels));
    lost_ = !file_ || sf_seek(file_, frame - runUp, SEEK_SET) < 0 ||
            sf_readf_float(file_, interleaved_.data(), runUp) != runUp;
}

std::size_t Decoder::read(std::span<StereoFrame> frames) {
    if (!file_ || lost_) return 0;
    const auto channels = static_cast<std::size_t>(info_.channels);
    interleaved_.resize(frames.size() * channels);
    const sf_count_t got = sf_readf_float(file_, interleaved_.data(), std::ssize(frames));

    const auto count = static_cast<std::size_t>(std::max<sf_count_t>(got, 0));
    // Mono goes to both sides; of more than two channels, the first two are kept.
    const std::size_t right = channels > 1 ? 1 : 0;
    for (std::size_t i = 0; i < count; ++i) {
        frames[i] = {withinRange(interleaved_[i * channels]),
                     withinRange(interleaved_[i * channels + right])};
    }
    return count;
}

}  // namespace desktop
