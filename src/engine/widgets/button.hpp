/// A button of two images and a label. Children inserted into it are placed from its top-left corner.
#pragma once

#include <optional>
#include <string>

#include "engine/display/text.hpp"
#include "engine/widgets/widget.hpp"

namespace engine {

struct ButtonOptions {
    Box box;              ///< A size of 0 means that of the image, or else of the label.
    FileRef defaultFile;  ///< None gives a button of text only.
    FileRef overFile;     ///< None darkens the normal image while pressed.
    std::string label;    ///< Shrinks to stay within the button.
    std::string font;
    double fontSize = 14;
    Color labelColor = white;
    std::optional<Color> labelOverColor;
    Align labelAlign = Align::Centre;
    Point labelOffset;
    double labelMaxWidth = 0;  ///< For a label that shares the button with something else.
};

struct ButtonState;

/// An enabled button keeps the touch that pressed it and takes taps. A disabled one lets both pass.
class Button : public Widget<ButtonState> {
public:
    using Widget::Widget;

    static Button create(const Group& parent, const ButtonOptions& options);

    /// Runs when the finger lifts within the button. Replaces the earlier handler.
    void onRelease(const Owner& owner, Callback handler) const;

    bool enabled() const;
    void setEnabled(bool enabled) const;

    Text label() const;
    void setLabel(std::string label) const;
    void setLabelColor(Color color) const;

    /// The two images, to fade them apart from the label and the children.
    Group face() const;
    void setTint(Color color) const;
};

}  // namespace engine
