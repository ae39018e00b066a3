/// Owning pointers to SDL's objects.
#pragma once

#include <SDL.h>

#include <memory>

namespace desktop {

// Overload resolution picks the SDL call from the pointer's type, so one stateless deleter serves
// every handle; unique_ptr does not call it for null.
struct SdlDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <typename Object>
using SdlHandle = std::unique_ptr<Object, SdlDeleter>;

}  // namespace desktop
