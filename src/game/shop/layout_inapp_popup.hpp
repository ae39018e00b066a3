/// A holder for a shop that is built wholly from the layout table. No screen shows it at present.
#pragma once

#include <optional>

#include "game/toolkit/scene_filler.hpp"

namespace game {

struct Toolkit;

class LayoutInappPopup : private Owner {
public:
    explicit LayoutInappPopup(const Toolkit& kit);
    ~LayoutInappPopup() override;

    /// Builds it on the stage, hidden.
    void create();
    /// False while it is already shown.
    bool show();
    void hide();

private:
    const Toolkit& kit_;
    Group group_;
    std::optional<SceneFiller> sceneFiller_;
    bool shown_ = false;
};

}  // namespace game
