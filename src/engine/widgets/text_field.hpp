/// One line of text that the player types. A tap gives it the keyboard.
#pragma once

#include <functional>
#include <string>

#include "engine/widgets/widget.hpp"

namespace engine {

struct TextFieldOptions {
    Box box;
    std::string placeholder;
    std::string font;
    double fontSize = 14;
    Color color = black;
};

/// `Ended` comes once the field has lost the keyboard: it was let go, taken by another, or the field hidden.
enum class Editing { Began, Changed, Submitted, Ended };

struct TextFieldState;

class TextField : public Widget<TextFieldState> {
public:
    using Widget::Widget;

    static TextField create(const Group& parent, const TextFieldOptions& options);

    std::string text() const;
    void onEdit(const Owner& owner, std::function<void(Editing)> handler) const;
};

}  // namespace engine
