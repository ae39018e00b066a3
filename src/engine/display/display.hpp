/// The content area: the display tree, its drawing, and the way of a touch through it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/display/group.hpp"
#include "engine/display/image.hpp"

namespace engine {

class Files;
class Renderer;

/// Fixed before the first frame. The content is scaled to fit the window and centred, with black bars.
struct DisplayConfig {
    struct Variant {
        std::string suffix;  ///< Stands before the extension: "@2x".
        double density = 1;  ///< Its pixels per content unit.
        double fromScale = 1;
    };

    Size content;
    std::vector<Variant> variants;
};

struct Blur {
    double size = 0;
    double sigma = 0;
};

/// What is typed while something holds the keyboard.
struct Typing {
    enum class Kind { Text, Backspace, Return };

    Kind kind = Kind::Text;
    std::string text;
};

class Display {
public:
    Display(Scheduler& scheduler, Renderer& renderer, const Files& files, DisplayConfig config);
    ~Display();

    double width() const;
    double height() const;
    Point centre() const;
    Scheduler& scheduler() const;

    /// The app's root. The scenes lie at its back, so whatever is created here lies above them.
    Group stage() const;
    /// Above the stage, for what the system shows. It is never captured, and its input is never held off.
    Group systemLayer() const;

    double textWidth(std::string_view text, const std::string& font, double fontSize) const;

    /// What the stage shows in `area` right now, as an image of that size and place.
    Image capture(const Group& parent, Bounds area, Blur blur = {}) const;

    /// The stage takes no touches until the task is cancelled or its owner ends.
    Task holdInput(const Owner& owner);

    /// Sends typing to `listener`, instead of key events to the app, until the task is cancelled.
    /// `lost` runs when the keyboard is released or someone else takes it.
    Task takeKeyboard(const Owner& owner, std::function<void(const Typing&)> listener, Callback lost);
    void releaseKeyboard();
    bool keyboardTaken() const;

    /// Told of each image that could not be shown.
    Signal<const FileRef&>& imageFailed();

    // For the host.

    void touch(Touch::Phase phase, Point at);
    void wheel(Point at, double notches);
    void type(const Typing& typing);
    /// A pixel of the window in content coordinates.
    Point toContent(Point pixel) const;
    /// Draws a frame, unless nothing visible changed since the last one; says whether it did.
    bool draw();
    /// The next frame is drawn whatever changed.
    void invalidate();
    /// Every object, back to front.
    std::vector<Object> objects() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
