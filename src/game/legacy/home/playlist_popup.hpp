/// Offers the playlists one at a time over a blurred picture of the earlier home screen, each with its music.
#pragma once

#include <optional>

#include "engine/core/signal.hpp"
#include "game/legacy/home/playlist_button.hpp"
#include "game/legacy/home/playlist_pages.hpp"

namespace game {
struct ListedPlaylist;
}

namespace game::legacy {

class CatalogueLoader;
class MusicManager;
struct Session;

/// It takes no popup slot: alerts and the shop open over it. Playlists are named by position.
class PlaylistPopup : private Owner {
public:
    struct Context {
        const Toolkit& kit;
        Session& session;
        Library& library;
        CatalogueLoader& loader;
        MusicManager& mManager;
    };

    /// It covers what lies in `view` so far. What is added later, such as the top bar, stays in reach.
    PlaylistPopup(const Context& context, const Group& view);

    /// Does nothing while the popup is up.
    void PopUpBuyCategory(int position);
    /// Congratulates on a finished playlist, and offers the one at this position.
    void PopUpEndCategory(int position);
    /// Does nothing while another popup holds the slot.
    void ClosePopUpBuy();
    /// Takes it off the screen at once.
    void remove();

    /// The button was pressed to buy or to play this playlist.
    Signal<int> chosen;
    /// The button was pressed to play this finished playlist from its start.
    Signal<int> resetChosen;
    Signal<> closing;

private:
    static constexpr Millis turnTime = 500ms;

    void open(PopupForm form, int position);
    void createBackdrop(PopupForm form) const;
    void createCloseButton(PopupForm form);
    Group createPager(PopupForm form, const char* frameName, const char* image, const Callback& turn);
    void drawCongratulation() const;

    Callback ReleaseNextCatPopUp(Millis time = turnTime);
    Callback ReleasePrevCatPopUp(Millis time = turnTime);
    void turnPage(int step, Millis time);
    void showPage();
    void onButtonRelease();
    const ListedPlaylist& playlist() const;

    void playPreview() const;
    /// Says whether the page has music.
    bool stopPreview() const;
    void playRewind() const;

    const Context context_;
    const Toolkit& kit_;
    Group group_;
    Group controls_;
    Group previous_;
    Group next_;
    std::optional<PlaylistButton> button_;
    std::optional<PlaylistPages> pages_;  ///< Until the popup begins to close.
};

}  // namespace game::legacy
