/// A picture whose textures can be dropped at any time and made again when they are next needed.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "desktop/graphics/bitmap.hpp"
#include "desktop/graphics/layer_atlas.hpp"
#include "engine/device/renderer.hpp"

namespace desktop {

class PictureDecoder;

class SdlPicture : public engine::Picture {
public:
    using Source = std::function<Bitmap()>;
    /// Whether it also comes in ever smaller copies, which keep it from aliasing when it is drawn small.
    enum class Reductions { None, Halves };
    /// Where its source may run: a decoder's is safe anywhere, a font's only where the drawing is done.
    enum class SourceThread { Drawing, Any };

    SdlPicture(engine::Size size, Source source, Reductions reductions,
               SourceThread sourceThread = SourceThread::Drawing);
    /// A layer, which has no source: it is lost when its texture is dropped.
    SdlPicture(engine::Size size, SdlHandle<SDL_Texture> texture);
    /// A layer in a page that it shares.
    SdlPicture(engine::Size size, std::shared_ptr<const LayerAtlas::Slot> slot);

    engine::Size size() const override { return size_; }
    bool lost() const override { return isLayer() && textures_.empty() && !(slot_ && slot_->page()); }
    bool isLayer() const { return !source_; }
    /// Where a layer may be painted, in the pixels of its texture.
    SDL_Rect room() const;
    /// Where it lies in its texture, in fractions of the texture's sides.
    SDL_FRect placeInTexture() const;

    /// Whether it has yet to be decoded, and may be on the decoder's thread.
    bool awaitsDecoding() const {
        return textures_.empty() && !broken_ && source_ && sourceThread_ == SourceThread::Any;
    }
    /// Starts decoding it on the decoder's thread, unless that has begun already, keeping only the copies
    /// that `shrink` calls for and smaller ones; a larger one is decoded again when it is needed. Pixels
    /// `decoded` already, at full size, are used in place of the source. Whether it began a decoding.
    bool prepare(PictureDecoder& decoder, double shrink, Bitmap decoded = nullptr);
    /// Null when the picture does not decode.
    SDL_Texture* texture(SDL_Renderer* renderer, double shrink = 1);
    /// Known once it has had a texture.
    bool opaque() const { return opaque_; }
    /// Decodes it, should that be needed to tell.
    bool opaqueOnceDecoded();
    /// Counts what a decoding under way will need too.
    std::size_t textureBytes() const;
    /// A decoding under way is forgotten as well.
    void dropTextures();

private:
    struct Decoded;
    struct Decoding;

    /// On any thread. Copies larger than the `first` are left out.
    static Decoded decode(const Source& source, Reductions reductions, std::size_t first);
    /// Leaves out copies finer than `shrink` calls for.
    void upload(SDL_Renderer* renderer, double shrink);

    engine::Size size_;
    Source source_;
    Reductions reductions_ = Reductions::None;
    SourceThread sourceThread_ = SourceThread::Drawing;
    std::vector<SdlHandle<SDL_Texture>> textures_;
    std::size_t firstLevel_ = 0;  ///< Of the largest texture: how many times the picture was halved for it.
    std::size_t bytes_ = 0;       ///< Of the textures.
    std::shared_ptr<const LayerAtlas::Slot> slot_;
    std::shared_ptr<Decoding> decoding_;
    bool opaque_ = false;
    bool broken_ = false;
};

/// In the format of a bitmap, and smoothed when stretched.
SdlHandle<SDL_Texture> createTexture(SDL_Renderer* renderer, SDL_TextureAccess access, int width, int height);

}  // namespace desktop
