/*
 * Turns a picture's source into textures and chooses which of them to draw. Pixels go from the
 * source through decode, which halves them step by step, to upload, which makes a texture of each
 * level kept; texture then picks one by the shrink. The result of a decoding begun early waits in
 * decoding_ until upload takes it. The decoder's thread touches only that Decoding, not the
 * picture. Layers have no source and skip all this.
 */
#include "desktop/graphics/sdl_picture.hpp"

#include <algorithm>
#include <atomic>
#include <future>
#include <optional>
#include <utility>

#include "desktop/graphics/picture_decoder.hpp"

namespace desktop {

namespace {

constexpr int smallestReduction = 8;
/// Smoothing copes with a little less than two pixels to one; beyond that the next half is drawn.
constexpr double greatestShrink = 1.8;
/// A picture prepared ahead may be drawn a little larger than foreseen.
constexpr double foresight = 1.25;

/// How many times the picture is halved for that shrink.
std::size_t levelFor(double shrink) {
    // A shrink of 3 gives level 1, as 1.5 is within reach of smoothing; 4 gives level 2. The cap
    // ends the loop for an infinite shrink.
    std::size_t level = 0;
    for (; shrink > greatestShrink && level < 32; shrink /= 2) ++level;
    return level;
}

std::size_t bytesOf(const SDL_Surface& bitmap) {
    return static_cast<std::size_t>(bitmap.w) * bitmap.h * sizeof(Uint32);
}

}  // namespace

/// The picture and its smaller copies, largest first, in memory.
struct SdlPicture::Decoded {
    std::vector<Bitmap> levels;
    std::size_t first = 0;  ///< How many times the picture was halved for the first of them.
    bool opaque = false;
};

/// Whichever thread claims it first does the work; the drawing thread waits for it or forgets it.
struct SdlPicture::Decoding {
    explicit Decoding(std::function<Decoded()> work) : task(std::move(work)), future(task.get_future()) {}

    void runUnlessClaimed() {
        // The exchange lets exactly one thread through, as a packaged task throws when run twice.
        // The other returns at once, perhaps before the work is done.
        if (!claimed.exchange(true)) task();
    }

    /// On the drawing thread.
    Decoded& result() {
        runUnlessClaimed();
        // Blocks while the other thread is still decoding, and rethrows what the source threw. A
        // future yields its value once, so it is kept for later calls.
        if (!done) done = future.get();
        return *done;
    }

    std::atomic<bool> claimed = false;
    std::packaged_task<Decoded()> task;
    std::future<Decoded> future;
    std::optional<Decoded> done;
};

SdlHandle<SDL_Texture> createTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width,
                                     int height) {
    SdlHandle<SDL_Texture> texture(SDL_CreateTexture(renderer, bitmapFormat, access, width, height));
    if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

SdlPicture::SdlPicture(engine::Size size, Source source, Reductions reductions, SourceThread sourceThread)
    : size_(size), source_(std::move(source)), reductions_(reductions), sourceThread_(sourceThread) {}

SdlPicture::SdlPicture(engine::Size size, SdlHandle<SDL_Texture> texture) : size_(size) {
    if (texture) textures_.push_back(std::move(texture));
}

SdlPicture::SdlPicture(engine::Size size, std::shared_ptr<const LayerAtlas::Slot> slot)
    : size_(size), slot_(std::move(slot)) {}

SDL_Rect SdlPicture::room() const {
    if (slot_) return slot_->room();
    return {0, 0, static_cast<int>(size_.w), static_cast<int>(size_.h)};
}

// A layer 128 wide at x 256 on a page 1024 wide gets x 0.25 and width 0.125. The layer's own size
// counts here, not the room's.
SDL_FRect SdlPicture::placeInTexture() const {
    if (!slot_) return {0, 0, 1, 1};
    const auto width = static_cast<float>(slot_->pageWidth());
    const auto height = static_cast<float>(slot_->pageHeight());
    return {static_cast<float>(slot_->room().x) / width, static_cast<float>(slot_->room().y) / height,
            static_cast<float>(size_.w) / width, static_cast<float>(size_.h) / height};
}

bool SdlPicture::prepare(PictureDecoder& decoder, double shrink, Bitmap decoded) {
    if (!awaitsDecoding() || decoding_) return false;
    // Dividing first keeps a finer copy in reserve: a shrink of 2 becomes 1.6 and leaves level 0
    // in, though level 1 would do for 2 itself.
    const std::size_t first = reductions_ == Reductions::Halves ? levelFor(shrink / foresight) : 0;
    Source source = source_;
    // A std::function must be copyable, so the bitmap sits behind a shared pointer. It can be
    // moved out only once; source_ remains for decoding again.
    if (decoded) source = [once = std::make_shared<Bitmap>(std::move(decoded))] { return std::move(*once); };
    decoding_ = std::make_shared<Decoding>([source = std::move(source), reductions = reductions_, first] {
        return decode(source, reductions, first);
    });
    // Held weakly, so that a decoding dropped before its turn costs nothing. Once locked, it lives
    // until the job ends.
    decoder.post([pending = std::weak_ptr(decoding_)] {
        if (const auto decoding = pending.lock()) decoding->runUnlessClaimed();
    });
    return true;
}

SDL_Texture* SdlPicture::texture(SDL_Renderer* renderer, double shrink) {
    if (slot_) return slot_->page();
    if (textures_.empty() && source_ && !broken_) upload(renderer, shrink);
    if (textures_.empty()) return nullptr;
    const std::size_t level = levelFor(shrink);
    // The copies at hand were prepared for a smaller drawing. No decoding is pending now, so
    // upload starts again from the source at full size.
    if (level < firstLevel_ && source_) {
        textures_.clear();
        upload(renderer, shrink);
        if (textures_.empty()) return nullptr;
    }
    // The index counts from firstLevel_: with that at 2, level 3 is texture 1. The inner minimum
    // keeps the unsigned difference from wrapping, the outer one settles for the smallest copy.
    return textures_[std::min(level - std::min(level, firstLevel_), textures_.size() - 1)].get();
}

bool SdlPicture::opaqueOnceDecoded() {
    if (!textures_.empty() || !source_ || broken_) return opaque_;
    if (!decoding_) {
        decoding_ = std::make_shared<Decoding>(
            [source = source_, reductions = reductions_] { return decode(source, reductions, 0); });
    }
    try {
        opaque_ = decoding_->result().opaque;
    } catch (...) {
        // Its future is spent, so a later call must begin a new decoding.
        decoding_.reset();
        throw;
    }
    return opaque_;
}

std::size_t SdlPicture::textureBytes() const {
    if (slot_) return static_cast<std::size_t>(slot_->room().w) * slot_->room().h * sizeof(Uint32);
    if (!textures_.empty()) return bytes_;
    if (!decoding_) return 0;
    const auto full = static_cast<std::size_t>(size_.w * size_.h) * sizeof(Uint32);
    // Each halving has a quarter of the bytes, and 1 + 1/4 + 1/16 and so on approaches 4/3.
    return reductions_ == Reductions::Halves ? full * 4 / 3 : full;
}

void SdlPicture::dropTextures() {
    textures_.clear();
    slot_.reset();
    decoding_.reset();
}

SdlPicture::Decoded SdlPicture::decode(const Source& source, Reductions reductions, std::size_t first) {
    Decoded decoded;
    Bitmap bitmap = source();
    decoded.opaque = bitmap && isOpaque(*bitmap);
    while (bitmap) {
        const bool smallest =
            reductions == Reductions::None || std::min(bitmap->w, bitmap->h) <= smallestReduction;
        // Made before the larger bitmap is moved into the levels below.
        Bitmap next = smallest ? nullptr : halved(*bitmap);
        // The smallest is kept even when more halves were asked for.
        if (decoded.first >= first || smallest) {
            decoded.levels.push_back(std::move(bitmap));
        } else {
            ++decoded.first;
        }
        bitmap = std::move(next);
    }
    return decoded;
}

void SdlPicture::upload(SDL_Renderer* renderer, double shrink) {
    Decoded decoded;
    // Taken out before the result is asked for, so that a decoding that throws does not stay
    // behind.
    if (const auto decoding = std::exchange(decoding_, nullptr)) {
        decoded = std::move(decoding->result());
    } else {
        decoded = decode(source_, reductions_, 0);
    }
    // What was decoded before its size was known may hold copies finer than it is drawn at.
    const std::size_t wanted = reductions_ == Reductions::Halves ? levelFor(shrink / foresight) : 0;
    // Keeps at least one level, and counts first up with each removal so that indices still match.
    while (decoded.first < wanted && decoded.levels.size() > 1) {
        decoded.levels.erase(decoded.levels.begin());
        ++decoded.first;
    }

    opaque_ = decoded.opaque;
    firstLevel_ = decoded.first;
    bytes_ = 0;
    for (const Bitmap& bitmap : decoded.levels) {
        auto texture = createTexture(renderer, SDL_TEXTUREACCESS_STATIC, bitmap->w, bitmap->h);
        // Stopping here, rather than skipping a level, keeps the textures consecutive; the larger
        // ones already made still serve.
        if (!texture || SDL_UpdateTexture(texture.get(), nullptr, bitmap->pixels, bitmap->pitch) != 0) break;
        textures_.push_back(std::move(texture));
        bytes_ += bytesOf(*bitmap);
    }
    // With no texture at all, texture() returns null from then on without trying the source again.
    broken_ = textures_.empty();
}

}  // namespace desktop
