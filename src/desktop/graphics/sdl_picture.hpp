/// A picture whose textures can be dropped at any time and made again when they are next needed.
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "desktop/graphics/bitmap.hpp"
#include "engine/device/renderer.hpp"

namespace desktop {

class SdlPicture : public engine::Picture {
public:
    using Source = std::function<Bitmap()>;
    /// Whether it also comes in ever smaller copies, which keep it from aliasing when it is drawn small.
    enum class Reductions { None, Halves };

    SdlPicture(engine::Size size, Source source, Reductions reductions);
    /// A layer, which has no source: it is lost when its texture is dropped.
    SdlPicture(engine::Size size, SdlHandle<SDL_Texture> target);

    engine::Size size() const override { return size_; }
    bool lost() const override { return isLayer() && textures_.empty(); }
    bool isLayer() const { return !source_; }

    /// Null when the picture does not decode.
    SDL_Texture* texture(SDL_Renderer* renderer, double shrink = 1);
    /// Known once it has had a texture.
    bool opaque() const { return opaque_; }
    std::size_t textureBytes() const;
    void dropTextures() { textures_.clear(); }

private:
    void upload(SDL_Renderer* renderer);

    engine::Size size_;
    Source source_;
    Reductions reductions_ = Reductions::None;
    std::vector<SdlHandle<SDL_Texture>> textures_;
    bool opaque_ = false;
    bool broken_ = false;
};

/// In the format of a bitmap, and smoothed when stretched.
SdlHandle<SDL_Texture> createTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height);

}  // namespace desktop
