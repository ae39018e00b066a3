/*
 * Drains the SDL event queue once per call and translates each event for the display or the
 * machine. The left mouse button plays a single finger, whose last position is kept from press to
 * release, so that a touch can be cancelled when the window loses the focus or disappears.
 * Positions go from window units through pixels to the content's own coordinates. Once the queue
 * is empty, SDL's text input is switched to match whether the display has the keyboard taken.
 */
#include "desktop/host/input.hpp"

#include <SDL.h>

#include <string>

#include "desktop/graphics/sdl_renderer.hpp"
#include "desktop/host/machine.hpp"
#include "desktop/host/window.hpp"
#include "engine/device/system_events.hpp"
#include "engine/display/display.hpp"

namespace desktop {

using engine::KeyEvent;
using engine::Typing;
using Phase = engine::Touch::Phase;

namespace {

/// On a keyboard without Latin letters, such as a Russian one, a letter key goes by its place.
SDL_Keycode keyOf(const SDL_Keysym& key) {
    const bool letterKey = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    const bool ascii = key.sym > SDLK_UNKNOWN && key.sym <= SDLK_DELETE;
    // A Russian layout gives a symbol beyond ASCII for the key in the place of Q, so the place
    // decides: 'a' + 16 is 'q'. On a French layout the same key gives an ASCII 'a', which is kept.
    return letterKey && !ascii ? SDLK_a + (key.scancode - SDL_SCANCODE_A) : key.sym;
}

}  // namespace

void Input::poll() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) handle(event);

    // An input method would otherwise swallow the letter keys.
    const bool typing = machine_.platform().display.keyboardTaken();
    // Text input is started or stopped only when the wanted state differs from SDL's, not on every
    // frame.
    if (typing == (SDL_IsTextInputActive() == SDL_TRUE)) return;
    if (typing) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void Input::handle(const SDL_Event& event) {
    engine::Display& display = machine_.platform().display;
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            // The old textures have lost their contents, so they go before the redraw is asked
            // for; otherwise the next frame could draw from them.
            machine_.renderer().discardTextures();
            display.invalidate();
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) touch(Phase::Began, event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            // Without a finger down, the mouse is merely hovering, which a touch screen has no
            // notion of. The same test drops a release whose touch was already cancelled.
            if (finger_) touch(Phase::Moved, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEBUTTONUP:
            if (finger_ && event.button.button == SDL_BUTTON_LEFT) {
                touch(Phase::Ended, event.button.x, event.button.y);
            }
            break;
        case SDL_MOUSEWHEEL:
            display.wheel(toContent(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event);
            break;
        case SDL_TEXTINPUT:
            display.type({Typing::Kind::Text, event.text.text});
            break;
        default:
            break;
    }
}

void Input::handleWindow(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // The release may never arrive once the window is out of sight, so the touch ends
            // here, before the machine may suspend the game.
            cancelTouch();
            machine_.setMinimised(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            machine_.setMinimised(false);
            [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            machine_.platform().display.invalidate();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            machine_.setFocused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            cancelTouch();
            machine_.setFocused(false);
            break;
        default:
            break;
    }
}

void Input::handleKey(const SDL_Event& event) {
    engine::Display& display = machine_.platform().display;
    const SDL_Keycode key = keyOf(event.key.keysym);
    const bool down = event.type == SDL_KEYDOWN;
    const auto phase = down ? KeyEvent::Phase::Down : KeyEvent::Phase::Up;

    // This stands before the test for repeats so that a held Backspace goes on deleting. Every
    // other key counts once per press.
    if (down && key == SDLK_BACKSPACE) display.type({Typing::Kind::Backspace});
    if (event.key.repeat != 0) return;

    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        machine_.key({"back", phase});
    } else if (key >= SDLK_a && key <= SDLK_z) {
        machine_.key({std::string(1, static_cast<char>(key)), phase});
    } else if (down && (key == SDLK_RETURN || key == SDLK_KP_ENTER)) {
        display.type({Typing::Kind::Return});
    }
    // S has already gone out as an ordinary letter key above; it shakes the device as well, unless
    // the player is typing.
    if (down && key == SDLK_s && !display.keyboardTaken()) machine_.shake();
}

void Input::touch(Phase phase, int x, int y) {
    const engine::Point at = toContent(x, y);
    // A finger is remembered before the display hears of the touch, and forgotten on Ended.
    finger_ = phase == Phase::Ended ? std::nullopt : std::optional(at);
    machine_.platform().display.touch(phase, at);
}

void Input::cancelTouch() {
    // The events that cancel a touch carry no mouse position, so the last known one is sent. With
    // no finger down nothing is sent, which makes repeated calls harmless.
    if (finger_) machine_.platform().display.touch(Phase::Cancelled, *finger_);
    finger_.reset();
}

engine::Point Input::toContent(int x, int y) const {
    return machine_.platform().display.toContent(window_.toPixel(x, y));
}

}  // namespace desktop
