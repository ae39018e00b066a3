#include "desktop/graphics/sdl_picture.hpp"

#include <algorithm>
#include <atomic>
#include <future>
#include <utility>

#include "desktop/graphics/picture_decoder.hpp"

namespace desktop {

namespace {

constexpr int smallestReduction = 8;
/// Smoothing copes with a little less than two pixels to one; beyond that the next half is drawn.
constexpr double greatestShrink = 1.8;

}  // namespace

/// The picture and its smaller copies, largest first, in memory.
struct SdlPicture::Decoded {
    std::vector<Bitmap> levels;
    bool opaque = false;
};

/// Whichever thread claims it first does the work; the other waits for it or forgets it.
struct SdlPicture::Decoding {
    explicit Decoding(std::function<Decoded()> work) : task(std::move(work)), result(task.get_future()) {}

    void runUnlessClaimed() {
        if (!claimed.exchange(true)) task();
    }

    std::atomic<bool> claimed = false;
    std::packaged_task<Decoded()> task;
    std::future<Decoded> result;
};

SdlHandle<SDL_Texture> createTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width,
                                     int height) {
    SdlHandle<SDL_Texture> texture(SDL_CreateTexture(renderer, bitmapFormat, access, width, height));
    if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

SdlPicture::SdlPicture(engine::Size size, Source source, Reductions reductions, SourceThread sourceThread)
    : size_(size), source_(std::move(source)), reductions_(reductions), sourceThread_(sourceThread) {}

SdlPicture::SdlPicture(engine::Size size, SdlHandle<SDL_Texture> target) : size_(size) {
    if (target) textures_.push_back(std::move(target));
}

void SdlPicture::prepare(PictureDecoder& decoder) {
    if (!awaitsDecoding() || decoding_) return;
    decoding_ = std::make_shared<Decoding>(
        [source = source_, reductions = reductions_] { return decode(source, reductions); });
    decoder.post([pending = std::weak_ptr(decoding_)] {
        if (const auto decoding = pending.lock()) decoding->runUnlessClaimed();
    });
}

SDL_Texture* SdlPicture::texture(SDL_Renderer* renderer, double shrink) {
    if (textures_.empty() && source_ && !broken_) upload(renderer);
    if (textures_.empty()) return nullptr;
    std::size_t level = 0;
    for (; shrink > greatestShrink && level + 1 < textures_.size(); shrink /= 2) ++level;
    return textures_[level].get();
}

std::size_t SdlPicture::textureBytes() const {
    if (textures_.empty() && !decoding_) return 0;
    const auto full = static_cast<std::size_t>(size_.w * size_.h) * sizeof(Uint32);
    return textures_.size() > 1 || (decoding_ && reductions_ == Reductions::Halves) ? full * 4 / 3 : full;
}

void SdlPicture::dropTextures() {
    textures_.clear();
    decoding_.reset();
}

SdlPicture::Decoded SdlPicture::decode(const Source& source, Reductions reductions) {
    Decoded decoded;
    Bitmap bitmap = source();
    decoded.opaque = bitmap && isOpaque(*bitmap);
    while (bitmap) {
        const bool smallest =
            reductions == Reductions::None || std::min(bitmap->w, bitmap->h) <= smallestReduction;
        Bitmap next = smallest ? nullptr : halved(*bitmap);
        decoded.levels.push_back(std::move(bitmap));
        bitmap = std::move(next);
    }
    return decoded;
}

void SdlPicture::upload(SDL_Renderer* renderer) {
    Decoded decoded;
    if (const auto decoding = std::exchange(decoding_, nullptr)) {
        decoding->runUnlessClaimed();
        decoded = decoding->result.get();
    } else {
        decoded = decode(source_, reductions_);
    }

    opaque_ = decoded.opaque;
    for (const Bitmap& bitmap : decoded.levels) {
        auto texture = createTexture(renderer, SDL_TEXTUREACCESS_STATIC, bitmap->w, bitmap->h);
        if (!texture || SDL_UpdateTexture(texture.get(), nullptr, bitmap->pixels, bitmap->pitch) != 0) break;
        textures_.push_back(std::move(texture));
    }
    broken_ = textures_.empty();
}

}  // namespace desktop
