/// Gathers draws that share a texture, a blend and a clip into one call. A draw moves ahead of others only
/// when it overlaps none of them, so the picture is the same; switching textures is what costs most on some
/// drivers.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "desktop/graphics/sdl_handles.hpp"

namespace desktop {

class DrawBatcher {
public:
    struct Look {
        SDL_Texture* texture = nullptr;  ///< None gives flat colours.
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
        std::optional<SDL_Rect> clip;
    };

    /// The texture must live until the next `flush`.
    void add(const Look& look, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    /// Hands every batch to SDL, in order, and leaves SDL without clipping.
    void flush(SDL_Renderer* renderer);

private:
    struct Batch {
        Look look;
        SDL_FRect bounds{};
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };

    std::vector<Batch> batches_;
    std::size_t used_ = 0;  ///< Batches past this one keep their memory for the next frame.
};

}  // namespace desktop
