/// Offers the locked playlists one at a time, with a sample of their music, and unlocks one for coins.
#pragma once

#include <memory>
#include <optional>

#include "engine/device/audio.hpp"
#include "game/screens/home/album_preview.hpp"
#include "game/toolkit/loading_popup.hpp"
#include "game/toolkit/screen_helpers.hpp"

namespace game {

class DownloadManager;
class GameState;
class Topbar;

class BuyingPopup : private Owner {
public:
    enum class Greeting { None, Congratulation };

    BuyingPopup(const Toolkit& kit, DownloadManager& downloadManager, GameState& gameState,
                const Group& masterGroup, Topbar& topbar);

    /// Opens on the playlist at that position or, when that one is finished, on any that is still for sale.
    /// An open popup closes instead.
    void toggle(int position, Greeting greeting, Callback hideCallback);
    void hide();
    /// A bought playlist whose songs list is still on its way no longer opens when it arrives.
    void stopWaiting();

    /// Slides the card away, with nothing to follow it.
    void swipe(PageDirection direction);

private:
    /// The one at `id_`, which is always a listed position, and so stays one for the run.
    Category& playlist() const;
    void addZone(const char* button, TouchZoneOptions options, const Callback& action);

    void show(Greeting greeting);
    void setPrice() const;
    void drawCongrats();
    void drawAlbum(PageTurn turn);
    void onAlbumReady();
    void destroyAlbum(PageTurn turn);

    /// The position of the nearest locked playlist that way.
    std::optional<int> canSwipe(PageDirection direction) const;
    /// These say whether there is a page that way.
    bool nextBtn(bool swiped) { return turnPage({PageDirection::Next, swiped}); }
    bool prevBtn(bool swiped) { return turnPage({PageDirection::Previous, swiped}); }
    bool turnPage(PageTurn turn);
    void switchActive(int position, PageTurn turn);

    void onTouch(const Touch& touch);
    void dragCard(const Touch& touch);
    void launchSwipe(const Touch& touch);
    void snapBack();

    void closeBtn();
    void buyCategory();
    void openBought(Category& bought);

    void launchSound(const FileRef& file);
    void stopSound();

    const Toolkit& kit_;
    DownloadManager& downloadManager_;
    GameState& gameState_;
    Topbar& topbar_;
    Group group_;
    SceneFiller sceneFiller_;
    LoadingPopup loadingPopup_;
    Owner opening_;  ///< Of the wait for a bought playlist's songs list.
    Group cards_;
    Group congrats_;
    Image blurImage_;
    std::unique_ptr<AlbumPreview> album_;
    std::unique_ptr<AlbumPreview> leavingAlbum_;

    int id_ = 1;  ///< The position of the playlist on show, taken only from the catalogue's own list.
    bool active_ = false;
    bool switching_ = false;  ///< Until the card on its way has come in.
    bool swiping_ = false;
    double oldAlbumX_ = 0;
    Callback hideCallback_;
    Task fading_;
    Task nextAlbum_;
    Task loadingTimer_;
    Task snapping_;
    Sound previewFile_;
    Channel previewChannel_ = noChannel;
};

}  // namespace game
