/// The level-won popup: books the win, and shows the song while it plays on.
#pragma once

#include "engine/core/owner.hpp"
#include "engine/core/signal.hpp"
#include "engine/widgets/button.hpp"
#include "game/foundation/prelude.hpp"
#include "game/screens/game/sparkles.hpp"

namespace game {
class LayoutFrame;
class Shop;
struct Toolkit;
}  // namespace game

namespace game::legacy {

class Coins;
class Downloader;
class Library;
class MusicManager;
struct Fiche;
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

    const Group& group() const { return group_; }
    /// Until its ribbon has faded.
    bool shown() const { return open_ || group_.alpha() > 0; }

    void appear();
    /// May open the premium offer.
    void disappear();

    void setLevelText(int level);
    void setButtonsEnabled(bool enabled);

    /// A transparent plate for the answer, tall enough for two rows if it has a blank.
    Object getResizableFond() const;
    /// Sends the score to the first leaderboard, if the player is logged in.
    void SetHighScore(int score) const;

    Signal<> continuePressed;
    /// It has faded.
    Signal<> closed;

private:
    const LayoutFrame& frame(std::string_view name) const;
    Text createText(std::string_view frameName, const char* key = nullptr) const;
    Button createButton(std::string_view frameName, Callback onRelease) const;
    void build();

    /// Forgets the longer excerpt and the free letters of the level.
    void resetLevelAids() const;
    void showSong(const Fiche& fiche);
    void showCover(const Fiche& fiche);
    void nextShowVinyl();
    void bookWin(int songPosition) const;
    void offerPremium() const;

    Context context_;
    const Toolkit& kit_;
    Group group_;
    Sparkles stars_;
    Owner showing_;  ///< Holds the fades and the animations of one appearance.
    Object rays_;
    Object vinyl_;
    Object jaquette_;  ///< The song's cover.
    Text nextLvlTxt_;
    Text titleTxt_;
    Text artistTxt_;
    Button nextBtn_;
    Button spotifyBtn_;
    std::string promotionalLink_;
    bool open_ = false;
};

}  // namespace game::legacy
