/// The home, options and game screens of an earlier version, and all that they share. No path from start-up
/// leads to them; they are entered by their scene names.
#pragma once

#include "engine/device/system_events.hpp"
#include "game/legacy/coins.hpp"
#include "game/legacy/common/loader_popup.hpp"
#include "game/legacy/common/offline_alert.hpp"
#include "game/legacy/common/quit_popup.hpp"
#include "game/legacy/common/shop_door.hpp"
#include "game/legacy/content/catalogue_loader.hpp"
#include "game/legacy/content/downloader.hpp"
#include "game/legacy/content/level_chooser.hpp"
#include "game/legacy/content/network_check.hpp"
#include "game/legacy/game_link.hpp"
#include "game/legacy/options/level_reset.hpp"
#include "game/legacy/playback/music_manager.hpp"
#include "game/legacy/save_manager.hpp"
#include "game/shop/shop.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game::legacy {

/// Only `App` and tests see this class: each member and scene is handed the members that it uses.
class EarlierScreens {
    const Toolkit& kit_;
    Shop& shop_;

public:
    EarlierScreens(const Toolkit& kit, Shop& shop);

    void onSystemEvent(Lifecycle event);
    /// A notification with custom data has arrived, and the profile has been read again.
    void onNotification();

    Session session;
    Connection connection{shop_.isReachable};
    LevelState level;
    Offers offers = loadOffers(kit_.files);
    Identity identity;
    Library library{kit_.firstLaunch};
    GameLink game;
    SaveManager saves{kit_, session, library, game};
    Coins coins{kit_, session};

    ShopDoor shopDoor{kit_, session, shop_};
    OfflineAlert offlineAlert{kit_};
    QuitPopup quitPopup{kit_, session};
    LoaderPopup loadingPopup{kit_};

    Downloader downloader{kit_, session, connection, library, coins, loadingPopup};
    LevelChooser chooser{kit_, session, level, library, downloader, loadingPopup};
    CatalogueLoader loader{
        {kit_, shop_.maker(), session, connection, library, saves, loadingPopup, downloader, chooser}};
    NetworkCheck networkCheck{
        {kit_, shop_.maker(), session, connection, library, game, saves, offlineAlert, loadingPopup, loader}};
    MusicManager mManager{kit_, session, connection, library, downloader, loadingPopup};
    LevelReset reset{{kit_, shop_, connection, level, library, game, saves}};

private:
    void registerScenes();
};

}  // namespace game::legacy
