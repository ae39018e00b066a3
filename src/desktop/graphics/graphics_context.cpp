/*
 * Starts SDL's video system if needed and creates an accelerated renderer on the given window or
 * on a hidden one of its own. Any step that fails throws with SDL's error text.
 */
#include "desktop/graphics/graphics_context.hpp"

#include <stdexcept>
#include <string>

namespace desktop {

namespace {

[[noreturn]] void fail() {
    throw std::runtime_error(std::string("cannot draw with OpenGL: ") + SDL_GetError());
}

}  // namespace

GraphicsContext::Video::Video() {
    // Whoever has a window has started the video system already.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        // Hints about the driver count only if set before the video system starts.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // SDL counts these starts, so the destructor's quit leaves a window owner's video running.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail();
}

GraphicsContext::GraphicsContext(SDL_Window* window) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (window) {
        flags |= SDL_RENDERER_PRESENTVSYNC;
    } else {
        hiddenWindow_.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
        window = hiddenWindow_.get();
        if (!window) fail();
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    renderer_.reset(SDL_CreateRenderer(window, -1, flags));
    if (!renderer_) fail();
}

}  // namespace desktop
