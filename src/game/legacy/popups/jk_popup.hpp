/// Asks the player to confirm one of the three paid jokers.
#pragma once

#include <array>
#include <optional>

#include "engine/core/signal.hpp"
#include "game/toolkit/slot_popup.hpp"

namespace game {
struct Toolkit;
}

namespace game::legacy {

class MusicManager;

enum class Joker { Reveal, Remove, Duration };

class JkPopup : public SlotPopup {
public:
    JkPopup(const Toolkit& kit, MusicManager& mManager);

    void appear(Joker kind);
    /// After the longer excerpt's offer, this also starts the excerpt.
    void disappear() override;

    /// Enables a joker's use button, or disables and dims it.
    void setUsable(Joker kind, bool usable);

    /// Neither of these two closes the popup.
    Signal<Joker> usePressed;
    Signal<> closePressed;
    /// It has faded.
    Signal<> closed;

private:
    struct Content {
        Group group;
        Button useButton;
        Group caption;  ///< The icon and the label.
    };

    Content createContent(Joker kind);
    const Content& contentOf(Joker kind) const { return contents_.at(static_cast<std::size_t>(kind)); }

    const Toolkit& kit_;
    MusicManager& mManager_;
    Text description_;
    std::array<Content, 3> contents_;
    std::optional<Joker> lastShown_;
};

}  // namespace game::legacy
