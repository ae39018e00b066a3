#include "desktop/host/window.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "desktop/host/start_error.hpp"

namespace desktop {
namespace {

/// The frame's size is unknown until the window is open.
constexpr int roomForFrame = 64;
constexpr double smallestScale = 0.5;

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value != nullptr && *value != '\0';
}

/// Left to itself, SDL would fall back to a driver that shows nothing.
void startVideo() {
    // Mesa's software renderer would wake a thread per core for each part of a frame, at a cost that a window
    // of this size never wins back. Whoever sets it keeps theirs.
    setenv("LP_NUM_THREADS", "4", 0);
    if (!isSet("SDL_VIDEODRIVER")) {
        const bool x11 = isSet("DISPLAY");
        const bool wayland = isSet("WAYLAND_DISPLAY");
        if (!x11 && !wayland) throw NoDisplay("no display: neither DISPLAY nor WAYLAND_DISPLAY is set", {});
        SDL_SetHint(SDL_HINT_VIDEODRIVER, !wayland ? "x11" : x11 ? "x11,wayland" : "wayland");
    }
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplay("no display: {}", {SDL_GetError()});
}

double largestScale(engine::Size content) {
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return 1;
    const double fit = std::min((screen.w - roomForFrame) / content.w, (screen.h - roomForFrame) / content.h);
    return std::max(fit, smallestScale);
}

int whole(double length) {
    return static_cast<int>(std::lround(length));
}

void setIcon(SDL_Window* window, const std::filesystem::path& file) {
    if (SDL_Surface* icon = IMG_Load(file.c_str())) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

}  // namespace

Window::Window(engine::Size content, const std::filesystem::path& icon) {
    startVideo();
    const double scale = largestScale(content);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_ = SDL_CreateWindow("Pellora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               whole(content.w * scale), whole(content.h * scale),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_ == nullptr) {
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw StartError("cannot open a window: {}", {reason});
    }
    SDL_SetWindowMinimumSize(window_, whole(content.w * smallestScale), whole(content.h * smallestScale));
    setIcon(window_, icon);
}

Window::~Window() {
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

engine::Point Window::toPixel(int x, int y) const {
    int points = 0;
    int pixels = 0;
    SDL_GetWindowSize(window_, &points, nullptr);
    SDL_GL_GetDrawableSize(window_, &pixels, nullptr);
    const double density = points > 0 ? static_cast<double>(pixels) / points : 1;
    return {x * density, y * density};
}

}  // namespace desktop
