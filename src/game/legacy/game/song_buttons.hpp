/// The two buttons that act on the song: one skips it, the other makes its excerpt longer.
#pragma once

#include "engine/widgets/button.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
struct Toolkit;
}

namespace game::legacy {

class SongButtons {
public:
    SongButtons(const Toolkit& kit, const Group& view);

    const Button& nextBtn() const { return next_.button; }
    const Button& durationBtn() const { return duration_.button; }
    /// Writes the labels in the present language, each centred with its icon.
    void translate() const;

private:
    struct Captioned {
        Button button;
        Text label;
        Object icon;
        double gap = 0;
    };

    Captioned create(const Group& view, Box box, const std::string& face, const char* icon,
                     const char* frame) const;
    static void centreCaption(const Captioned& captioned);

    const Toolkit& kit_;
    Captioned next_;
    Captioned duration_;
};

}  // namespace game::legacy
