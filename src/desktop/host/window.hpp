/// The desktop window that stands in for the device's screen.
#pragma once

#include <filesystem>

#include "engine/core/geometry.hpp"

struct SDL_Window;

namespace desktop {

class Window {
public:
    /// Opens as large as fits the screen, in the proportions of `content`. Throws `NoDisplay` where there is
    /// no display, `StartError` otherwise.
    Window(engine::Size content, const std::filesystem::path& icon);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Window* handle() const { return window_; }

    /// The mouse is reported in points, which on a dense screen are larger than pixels.
    engine::Point toPixel(int x, int y) const;

private:
    SDL_Window* window_ = nullptr;
};

}  // namespace desktop
