/// Turns the window's events into what happens to a device.
#pragma once

#include <optional>

#include "engine/display/touch.hpp"

union SDL_Event;

namespace desktop {

class Machine;
class Window;

class Input {
public:
    Input(const Window& window, Machine& machine) : window_(window), machine_(machine) {}

    /// Hands on every event that is waiting.
    void poll();

    bool closed() const { return closed_; }

private:
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void touch(engine::Touch::Phase phase, int x, int y);
    void cancelTouch();
    engine::Point toContent(int x, int y) const;

    const Window& window_;
    Machine& machine_;
    std::optional<engine::Point> finger_;
    bool closed_ = false;
};

}  // namespace desktop
