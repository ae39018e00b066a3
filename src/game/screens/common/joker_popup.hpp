/// Tells the player what a joker does and costs, and asks whether to use it.
#pragma once

#include <functional>

#include "game/toolkit/scene_filler.hpp"

namespace game {

struct Toolkit;

enum class JokerKind { Reveal, Remove, Duration };

class JokerPopup : private Owner {
public:
    using Answer = std::function<void(bool use)>;

    /// Builds the popup into `parent`, hidden.
    JokerPopup(const Toolkit& kit, const Group& parent);

    /// Each request is answered exactly once, when the popup has faded. One still open is declined.
    void show(JokerKind kind, Answer callback);

    void btnClose();
    void btnUseJoker();

    bool active() const { return active_; }

private:
    void answer(bool use);
    void hide();

    const Toolkit& kit_;
    Group group_;
    SceneFiller sceneFiller_;
    Image icon_;
    Answer callback_;
    Task fading_;
    bool active_ = false;
};

}  // namespace game
