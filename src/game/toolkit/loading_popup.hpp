/// Dims the screen with an animated filling while something loads, and says so when that takes long.
#pragma once

#include "game/toolkit/scene_filler.hpp"

namespace game {

struct Toolkit;

class LoadingPopup : private Owner {
public:
    /// Lies on the stage, above the screens, hidden.
    explicit LoadingPopup(const Toolkit& kit);
    ~LoadingPopup() override;

    void show();
    void hide();

    bool active() const { return active_; }
    const Group& group() const { return group_; }

private:
    void fill();
    void showLongLoading();

    const Toolkit& kit_;
    Group group_;
    SceneFiller sceneFiller_;
    Group longLoading_;
    Task longLoadingTimer_;
    bool active_ = false;
};

}  // namespace game
