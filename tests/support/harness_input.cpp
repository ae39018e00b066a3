/*
 * Turns a test's gestures into touches, typing and machine events, and then lets a frame pass so
 * that the app can react. Press, slide and release share the remembered finger position, so they
 * belong in that order, as a drag runs them.
 */
#include <stdexcept>

#include "desktop/system/window_dialogs.hpp"
#include "engine/core/utf8.hpp"
#include "engine/device/system_events.hpp"
#include "support/harness_state.hpp"

namespace support {

using engine::Millis;
using engine::Point;
using Phase = engine::Touch::Phase;

void Harness::tap(Point at) {
    // Both phases arrive before the frame, so no time passes between them and no timer can run
    // while the finger is down.
    display().touch(Phase::Began, at);
    display().touch(Phase::Ended, at);
    nextFrame();
}

void Harness::tap(const engine::Object& object) {
    if (!object) throw std::runtime_error("The object to tap does not exist");
    tap(object.bounds().centre());
}

void Harness::press(Point at) {
    state_->finger = at;
    display().touch(Phase::Began, at);
    nextFrame();
}

void Harness::slide(Point to, Millis time) {
    const Point from = state_->finger;
    for (Millis passed{}; passed < time;) {
        // No step exceeds the time left, so `part` ends at 1 and the last move lands on `to`.
        passed += step(time - passed);
        const double part = passed / time;
        display().touch(Phase::Moved, {from.x + (to.x - from.x) * part, from.y + (to.y - from.y) * part});
    }
    // Without any time the loop never runs, so the move is sent here, and no frame passes.
    if (time <= 0ms) display().touch(Phase::Moved, to);
    state_->finger = to;
}

void Harness::release() {
    display().touch(Phase::Ended, state_->finger);
    nextFrame();
}

void Harness::drag(Point from, Point to, Millis time) {
    press(from);
    slide(to, time);
    release();
}

void Harness::wheel(Point at, double notches) {
    display().wheel(at, notches);
    nextFrame();
}

void Harness::type(std::string_view text) {
    using Kind = engine::Typing::Kind;
    // Splitting by character and not by byte keeps an accented letter whole, as one typing event.
    for (const std::string& character : engine::utf8::characters(text)) {
        if (character == "\b") {
            display().type({Kind::Backspace});
        } else if (character == "\n") {
            display().type({Kind::Return});
        } else {
            display().type({Kind::Text, character});
        }
    }
    nextFrame();
}

void Harness::pressBack() {
    machine().key({"back", engine::KeyEvent::Phase::Down});
    machine().key({"back", engine::KeyEvent::Phase::Up});
    nextFrame();
}

void Harness::shake() {
    machine().shake();
    nextFrame();
}

void Harness::suspend() {
    machine().setMinimised(true);
    nextFrame();
}

void Harness::resume() {
    machine().setMinimised(false);
    machine().setFocused(true);
    machine().dialogs().comeBack();
    nextFrame();
}

}  // namespace support
