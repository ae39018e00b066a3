/// SDL's OpenGL renderer, on a window or on none.
#pragma once

#include "desktop/graphics/sdl_handles.hpp"

namespace desktop {

class GraphicsContext {
public:
    /// Without a window it makes a hidden one. Throws std::runtime_error when there is no OpenGL.
    explicit GraphicsContext(SDL_Window* window);

    SDL_Renderer* renderer() const { return renderer_.get(); }

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    Video video_;
    SdlHandle<SDL_Window> hiddenWindow_;
    SdlHandle<SDL_Renderer> renderer_;
};

}  // namespace desktop
