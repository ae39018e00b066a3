/// The earlier home screen: a grid of playlists between the top bar and the strip of promoted apps. Once
/// shown it hands over to the current home screen, unless its parameter is `StayOnScreen`.
#pragma once

#include <optional>

#include "engine/display/scene.hpp"
#include "game/legacy/common/coin_box.hpp"
#include "game/legacy/home/coach_mark.hpp"
#include "game/legacy/home/cross_promo_strip.hpp"
#include "game/legacy/home/playlist_actions.hpp"
#include "game/legacy/home/playlist_grid.hpp"
#include "game/legacy/home/playlist_popup.hpp"

namespace game::legacy {

class LevelReset;
class LoaderPopup;
class NetworkCheck;
class OfflineAlert;

class HomeScene : public Scene {
public:
    struct Context {
        const Toolkit& kit;
        Session& session;
        const Connection& connection;
        LevelState& level;
        Library& library;
        const GameLink& game;
        Coins& coins;
        ShopDoor& shopDoor;
        OfflineAlert& offlineAlert;
        LoaderPopup& loadingPopup;
        Downloader& downloader;
        LevelChooser& chooser;
        CatalogueLoader& loader;
        NetworkCheck& networkCheck;
        LevelReset& reset;
        MusicManager& mManager;
    };

    explicit HomeScene(const Context& context);

    void create(const Group& view) override;
    void willShow(const std::any& params) override;
    void didShow(const std::any& params) override;
    void didHide() override;

private:
    void createGrid(const Group& view);
    void createPopup(const Group& view);
    void createTopBar(const Group& view);
    void onLoadingClosed();
    bool notificationGiftDue() const;
    void ReleaseOptions();

    const Context context_;
    const Toolkit& kit_;
    std::optional<PlaylistGrid> grid_;
    std::optional<CrossPromoStrip> strip_;
    std::optional<PlaylistPopup> popup_;
    std::optional<PlaylistActions> actions_;
    std::optional<CoinBox> coinBox_;
    std::optional<CoachMark> coachMark_;
};

}  // namespace game::legacy
