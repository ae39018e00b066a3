/// Asks before the back key leaves a level or quits the app. Android builds only.
#pragma once

#include "game/toolkit/scene_filler.hpp"

namespace game {

struct Toolkit;

class ExitPopup : private Owner {
public:
    /// Lies on the stage, above the screens, hidden.
    explicit ExitPopup(const Toolkit& kit);
    ~ExitPopup() override;

    /// `action` runs if the player confirms. It replaces that of a question still open.
    void show(Callback action);
    void hide(bool confirmed, Callback completion = {});

    bool active() const { return active_; }

private:
    Group group_;
    SceneFiller sceneFiller_;
    Callback callback_;
    Task closing_;
    bool active_ = false;
};

}  // namespace game
