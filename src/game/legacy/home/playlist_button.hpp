/// The playlist popup's one button, which buys, plays or resets.
#pragma once

#include <string>

#include "engine/display/text.hpp"
#include "engine/widgets/button.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
struct Toolkit;
}

namespace game::legacy {

// Draws the states but does not choose between them: the popup calls the show method and attaches
// its handler through button().
class PlaylistButton {
public:
    PlaylistButton(const Toolkit& kit, const Group& parent);

    const Button& button() const { return button_; }

    void showPrice(const std::string& price) const;
    void showPlay() const;
    void showReset() const;

private:
    void showWord(const char* key, double size) const;
    Text write(std::string text, Point at, double size) const;

    const Toolkit& kit_;
    // Declared before label_ so that it is created first in the shared parent and the text lies
    // over it.
    Button button_;
    Group label_;
};

}  // namespace game::legacy
