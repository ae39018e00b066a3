/// The level-won popup: books the win, and shows the song while it plays on.
#pragma once

#include "engine/core/owner.hpp"
#include "engine/core/signal.hpp"
#include "engine/display/group.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
class Shop;
struct Toolkit;
}  // namespace game

namespace game::legacy {

class Coins;
class Downloader;
class Library;
class MusicManager;
struct Identity;
struct Session;

/// It never takes the popup slot.
class NextPopup : private Owner {
public:
    struct Context {
        const Toolkit& kit;
        Shop& shop;
        Session& session;
        const Identity& identity;
        Library& library;
        Coins& coins;
        Downloader& downloader;
        MusicManager& mManager;
    };

    /// Built hidden, on top of `view`.
    NextPopup(const Context& context, const Group& view);

    const Group& group() const;
    /// Until its ribbon has faded.
    bool shown() const;

    void appear();
    /// May open the premium offer.
    void disappear();

    void setLevelText(int level);
    void setButtonsEnabled(bool enabled);

    Signal<> continuePressed;
    /// It has faded.
    Signal<> closed;
};

}  // namespace game::legacy
