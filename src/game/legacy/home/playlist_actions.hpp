/// What comes of choosing a playlist, on its tile or in the popup: an offer, a purchase, a wait or a level.
#pragma once

#include "engine/core/owner.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
struct ListedPlaylist;
struct Toolkit;
}  // namespace game

namespace game::legacy {

class CatalogueLoader;
class Coins;
class Downloader;
class LevelChooser;
class Library;
class PlaylistPopup;
class ShopDoor;
struct Connection;
struct GameLink;
struct LevelState;

/// Playlists are named by position.
class PlaylistActions : private Owner {
public:
    struct Context {
        const Toolkit& kit;
        const Connection& connection;
        LevelState& level;
        Library& library;
        const GameLink& game;
        Coins& coins;
        ShopDoor& shopDoor;
        Downloader& downloader;
        LevelChooser& chooser;
        CatalogueLoader& loader;
        PlaylistPopup& popup;
    };

    explicit PlaylistActions(const Context& context);

    /// A tap on a tile. It does nothing while a popup holds the slot.
    void onTouchCategory(int position);
    /// The popup's button: buys the playlist if it is locked, and plays it.
    void onReleaseAchatCategorie(int position);

    /// Goes on with a playlist that was chosen in the popup and had to wait for a download.
    void resumeChoice();
    void forgetChoice();

private:
    void offer(int position) const;
    void congratulate();
    void playOrFetch(int position, int playedBefore);
    void startLevel(int position);
    void setUpLevel() const;
    void buy(ListedPlaylist& playlist, int position) const;
    void rememberChoice(int position);

    const Context context_;
    const Toolkit& kit_;
    /// The playlist last played was chosen in the popup, and has yet to start.
    bool isReleaseAchat_ = false;
    Task starting_;
};

}  // namespace game::legacy
