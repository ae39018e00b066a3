#include "desktop/graphics/sdl_picture.hpp"

#include <algorithm>
#include <utility>

namespace desktop {

namespace {

constexpr int smallestReduction = 8;
/// Smoothing copes with a little less than two pixels to one; beyond that the next half is drawn.
constexpr double greatestShrink = 1.8;

}  // namespace

SdlHandle<SDL_Texture> createTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width,
                                     int height) {
    SdlHandle<SDL_Texture> texture(SDL_CreateTexture(renderer, bitmapFormat, access, width, height));
    if (texture) SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

SdlPicture::SdlPicture(engine::Size size, Source source, Reductions reductions)
    : size_(size), source_(std::move(source)), reductions_(reductions) {}

SdlPicture::SdlPicture(engine::Size size, SdlHandle<SDL_Texture> target) : size_(size) {
    if (target) textures_.push_back(std::move(target));
}

SDL_Texture* SdlPicture::texture(SDL_Renderer* renderer, double shrink) {
    if (textures_.empty() && source_ && !broken_) upload(renderer);
    if (textures_.empty()) return nullptr;
    std::size_t level = 0;
    for (; shrink > greatestShrink && level + 1 < textures_.size(); shrink /= 2) ++level;
    return textures_[level].get();
}

std::size_t SdlPicture::textureBytes() const {
    if (textures_.empty()) return 0;
    const auto full = static_cast<std::size_t>(size_.w * size_.h) * sizeof(Uint32);
    return textures_.size() > 1 ? full * 4 / 3 : full;
}

void SdlPicture::upload(SDL_Renderer* renderer) {
    Bitmap bitmap = source_();
    opaque_ = bitmap && isOpaque(*bitmap);
    while (bitmap) {
        auto texture = createTexture(renderer, SDL_TEXTUREACCESS_STATIC, bitmap->w, bitmap->h);
        if (!texture || SDL_UpdateTexture(texture.get(), nullptr, bitmap->pixels, bitmap->pitch) != 0) break;
        textures_.push_back(std::move(texture));
        if (reductions_ == Reductions::None || std::min(bitmap->w, bitmap->h) <= smallestReduction) break;
        bitmap = halved(*bitmap);
    }
    broken_ = textures_.empty();
}

}  // namespace desktop
