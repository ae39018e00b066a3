#include "desktop/graphics/sdl_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "desktop/graphics/draw_batcher.hpp"
#include "desktop/graphics/fonts.hpp"
#include "desktop/graphics/graphics_context.hpp"
#include "desktop/graphics/image_cache.hpp"
#include "desktop/graphics/layer_atlas.hpp"
#include "desktop/graphics/picture_decoder.hpp"
#include "desktop/graphics/texture_keeper.hpp"

namespace desktop {

using engine::Blend;
using engine::Picture;
using engine::Size;

namespace {

/// Textures are kept up to the memory of this many frames, and at least up to the second.
constexpr std::size_t textureBudgetFrames = 4;
constexpr std::size_t leastTextureBudget = 10'000'000;

/// Bytes of pictures at full size that may be decoded before the first frame asks for them.
constexpr std::size_t firstScreenBudget = 32'000'000;

constexpr Uint8 clearAlpha = 0;
constexpr Uint8 solidAlpha = 255;

int whole(double pixels) {
    return static_cast<int>(std::lround(pixels));
}

Size sizeOf(int width, int height) {
    return {static_cast<double>(width), static_cast<double>(height)};
}

SDL_BlendMode blendModeOf(Blend blend) {
    if (blend == Blend::Replace) return SDL_BLENDMODE_NONE;
    const auto source = blend == Blend::Mask ? SDL_BLENDFACTOR_ZERO : SDL_BLENDFACTOR_ONE;
    const auto target =
        blend == Blend::Mask ? SDL_BLENDFACTOR_SRC_ALPHA : SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
    return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target,
                                      SDL_BLENDOPERATION_ADD);
}

SDL_Color premultiplied(engine::Color color, double coverage) {
    const double alpha = std::clamp(color.a, 0.0, 1.0) * coverage;
    const auto channel = [alpha](double value) {
        return static_cast<Uint8>(std::lround(std::clamp(value, 0.0, 1.0) * alpha * 255));
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

SDL_FPoint toSdl(engine::Point point) {
    constexpr double farAway = 1e7;
    return {static_cast<float>(std::clamp(point.x, -farAway, farAway)),
            static_cast<float>(std::clamp(point.y, -farAway, farAway))};
}

}  // namespace

struct SdlRenderer::State {
    State(SDL_Window* target, Size size, const engine::Files& files)
        : window(target), memorySize(size), fonts(files), images(files) {}

    SDL_Renderer* sdl() {
        if (!context) context.emplace(window);
        return context->renderer();
    }

    SDL_Texture* textureOf(const std::shared_ptr<Picture>& picture, double shrink = 1) {
        const auto own = std::static_pointer_cast<SdlPicture>(picture);
        textures.noteUse(own);
        return own->texture(sdl(), shrink);
    }

    SdlHandle<SDL_Texture> createTarget(Size size) {
        return createTexture(sdl(), SDL_TEXTUREACCESS_TARGET, whole(size.w), whole(size.h));
    }

    SDL_Texture* screen() {
        if (!window && !memoryScreen) memoryScreen = createTarget(memorySize);
        return memoryScreen.get();
    }

    /// Runs `action` with another target, or a part of one, then goes back to the one before and to its part
    /// and clipping.
    void on(SDL_Texture* target, const std::function<void()>& action,
            const std::optional<SDL_Rect>& part = std::nullopt) {
        draws.flush(sdl());
        SDL_Texture* outerTarget = SDL_GetRenderTarget(sdl());
        SDL_Rect outerPart;
        SDL_RenderGetViewport(sdl(), &outerPart);
        const auto outerClip = std::exchange(clip, std::nullopt);
        SDL_SetRenderTarget(sdl(), target);
        if (part) SDL_RenderSetViewport(sdl(), &*part);
        action();
        draws.flush(sdl());
        SDL_SetRenderTarget(sdl(), outerTarget);
        SDL_RenderSetViewport(sdl(), &outerPart);
        clip = outerClip;
    }

    void clear(Uint8 alpha) {
        draws.flush(sdl());
        SDL_SetRenderDrawColor(sdl(), 0, 0, 0, alpha);
        SDL_RenderClear(sdl());
    }

    /// What is left of the room beyond the layer's own pixels must be transparent, so it is cleared too.
    void clearRoom(const SDL_Rect& room) {
        SDL_SetRenderDrawBlendMode(sdl(), SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(sdl(), 0, 0, 0, clearAlpha);
        const SDL_Rect all{0, 0, room.w, room.h};
        SDL_RenderFillRect(sdl(), &all);
    }

    SDL_Window* window;
    Size memorySize;
    Size lastFrameSize;
    Fonts fonts;
    ImageCache images;
    std::vector<SDL_Vertex> vertices;
    DrawBatcher draws;
    std::optional<SDL_Rect> clip;
    bool shownFrame = false;
    std::size_t decodedAhead = 0;
    std::vector<std::weak_ptr<SdlPicture>> decodingAhead;
    // Textures must go before the context that they belong to.
    std::optional<GraphicsContext> context;
    SdlHandle<SDL_Texture> memoryScreen;
    LayerAtlas atlas;
    TextureKeeper textures;
    // First to go, since its jobs read the files.
    PictureDecoder decoder;
};

SdlRenderer::SdlRenderer(SDL_Window* window, const engine::Files& files)
    : state_(std::make_unique<State>(window, Size(), files)) {
    state_->context.emplace(window);
}

SdlRenderer::SdlRenderer(int width, int height, const engine::Files& files)
    : state_(std::make_unique<State>(nullptr, sizeOf(width, height), files)) {}

SdlRenderer::~SdlRenderer() = default;

Pixels SdlRenderer::readPixels() {
    const Size size = outputSize();
    Pixels pixels{whole(size.w), whole(size.h)};
    pixels.argb.resize(static_cast<std::size_t>(pixels.width) * pixels.height);
    state_->on(state_->screen(), [&] {
        SDL_RenderReadPixels(state_->sdl(), nullptr, bitmapFormat, pixels.argb.data(), pixels.width * 4);
    });
    return pixels;
}

void SdlRenderer::resize(int width, int height) {
    if (sizeOf(width, height) == state_->memorySize) return;
    state_->memorySize = sizeOf(width, height);
    state_->memoryScreen.reset();
}

void SdlRenderer::discardTextures() {
    state_->textures.dropAll();
    state_->atlas.clear();
}

Size SdlRenderer::outputSize() const {
    if (!state_->window) return state_->memorySize;
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(state_->window, &width, &height);
    return sizeOf(width, height);
}

std::shared_ptr<Picture> SdlRenderer::load(const engine::FileRef& file, engine::PictureUse use) {
    State& state = *state_;
    auto [picture, decoded] = state.images.load(file, use);
    // What is loaded before the first frame is about to be drawn in it, so it is decoded on the other thread
    // while the rest of the screen is built.
    if (picture && !state.shownFrame && state.decodedAhead < firstScreenBudget && picture->awaitsDecoding()) {
        state.textures.noteUse(picture);
        if (picture->prepare(state.decoder, 1, std::move(decoded))) {
            state.decodedAhead +=
                static_cast<std::size_t>(picture->size().w * picture->size().h) * sizeof(Uint32);
            state.decodingAhead.push_back(picture);
        }
    }
    return picture;
}

bool SdlRenderer::opaque(const std::shared_ptr<Picture>& picture) {
    const auto own = std::static_pointer_cast<SdlPicture>(picture);
    if (own->opaque()) return true;
    state_->textures.noteUse(own);
    return own->opaqueOnceDecoded();
}

void SdlRenderer::prepare(const std::shared_ptr<Picture>& picture, double shrink) {
    // Asked for every picture in every frame, and most have been decoded long since.
    if (!static_cast<const SdlPicture&>(*picture).awaitsDecoding()) return;
    const auto own = std::static_pointer_cast<SdlPicture>(picture);
    // Noted first, so that room is made for it as for any picture about to be drawn.
    state_->textures.noteUse(own);
    own->prepare(state_->decoder, shrink);
    // Wanted soon, unlike the rest of what was loaded for the first frame.
    if (!state_->shownFrame) {
        std::erase_if(state_->decodingAhead, [&](const auto& ahead) { return ahead.lock() == own; });
    }
}

engine::FontMetrics SdlRenderer::metrics(const std::string& font) {
    return state_->fonts.typeface(font).metrics();
}

double SdlRenderer::advance(std::string_view line, const std::string& font) {
    return state_->fonts.typeface(font).advance(line);
}

engine::Lettering SdlRenderer::letter(const std::string& line, const std::string& font, double fontSize) {
    return state_->fonts.letter(line, font, fontSize);
}

void SdlRenderer::frame(const std::function<void()>& paint) {
    State& state = *state_;
    const Size size = outputSize();
    // Some drivers wipe target textures when the window is resized.
    if (std::exchange(state.lastFrameSize, size) != size) state.textures.dropLayers();

    state.on(state.screen(), [&] {
        state.clear(solidAlpha);
        paint();
    });
    SDL_RenderPresent(state.sdl());
    if (!std::exchange(state.shownFrame, true)) {
        // What the first frame did not show is decoded again when it is.
        for (const auto& ahead : std::exchange(state.decodingAhead, {})) {
            if (const auto picture = ahead.lock(); picture && picture->awaitsDecoding())
                picture->dropTextures();
        }
    }

    const auto frameBytes = static_cast<std::size_t>(size.w * size.h) * sizeof(Uint32);
    state.textures.endFrame(std::max(textureBudgetFrames * frameBytes, leastTextureBudget));
    state.atlas.sweep();
}

std::shared_ptr<Picture> SdlRenderer::layer(Size size, const std::shared_ptr<Picture>& earlier,
                                            const std::function<void()>& paint) {
    State& state = *state_;
    const bool fits = earlier && !earlier->lost() && earlier->size() == size;
    auto picture = fits ? std::static_pointer_cast<SdlPicture>(earlier) : nullptr;
    if (!picture) {
        auto slot = state.atlas.reserve(state.sdl(), whole(size.w), whole(size.h));
        picture = slot ? std::make_shared<SdlPicture>(size, std::move(slot))
                       : std::make_shared<SdlPicture>(size, state.createTarget(size));
    }
    if (SDL_Texture* target = state.textureOf(picture)) {
        const SDL_Rect room = picture->room();
        state.on(
            target,
            [&] {
                state.clearRoom(room);
                paint();
            },
            room);
    }
    return picture;
}

std::shared_ptr<Picture> SdlRenderer::snapshot(Size size, double sigma, const std::function<void()>& paint) {
    const auto target = state_->createTarget(size);
    Bitmap bitmap = blankBitmap(whole(size.w), whole(size.h));
    if (!target || !bitmap) return nullptr;
    state_->on(target.get(), [&] {
        state_->clear(solidAlpha);
        paint();
        state_->draws.flush(state_->sdl());
        SDL_RenderReadPixels(state_->sdl(), nullptr, bitmapFormat, bitmap->pixels, bitmap->pitch);
    });
    if (sigma > 0) bitmap = blurred(std::move(bitmap), sigma);
    if (!bitmap) return nullptr;

    // The pixels stay in memory, since nothing could paint them again.
    const std::shared_ptr<SDL_Surface> kept = std::move(bitmap);
    return std::make_shared<SdlPicture>(
        sizeOf(kept->w, kept->h), [kept] { return copyOf(*kept); }, SdlPicture::Reductions::None);
}

void SdlRenderer::clip(engine::Bounds area) {
    state_->clip = SDL_Rect{whole(area.left), whole(area.top), whole(area.width()), whole(area.height())};
}

bool SdlRenderer::draw(const engine::Mesh& mesh, const engine::Paint& paint) {
    SDL_Texture* texture = nullptr;
    SDL_FRect place{0, 0, 1, 1};
    if (paint.picture) {
        texture = state_->textureOf(paint.picture, paint.shrink);
        if (!texture) return false;
        place = static_cast<const SdlPicture&>(*paint.picture).placeInTexture();
    }

    auto& vertices = state_->vertices;
    vertices.clear();
    for (const engine::Vertex& vertex : mesh.vertices) {
        // SDL refuses a whole mesh for one point outside the picture.
        const engine::Point inPicture{place.x + std::clamp(vertex.inPicture.x, 0.0, 1.0) * place.w,
                                      place.y + std::clamp(vertex.inPicture.y, 0.0, 1.0) * place.h};
        vertices.push_back({toSdl(vertex.at), premultiplied(paint.color, vertex.coverage), toSdl(inPicture)});
    }
    state_->draws.add({texture, blendModeOf(paint.blend), state_->clip}, vertices, mesh.triangles);
    return true;
}

}  // namespace desktop
