/// Acts on the speed test: loads the catalogue on a network that is fast enough, and else tells the player.
#pragma once

#include "engine/core/owner.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
class MakerService;
struct Toolkit;
}  // namespace game

namespace game::legacy {

class CatalogueLoader;
class Library;
class LoaderPopup;
class OfflineAlert;
class SaveManager;
struct Connection;
struct GameLink;
struct Session;
struct SpeedResult;

class NetworkCheck : private Owner {
public:
    struct Context {
        const Toolkit& kit;
        MakerService& maker;
        const Session& session;
        Connection& connection;
        Library& library;
        const GameLink& game;
        SaveManager& saves;
        OfflineAlert& offlineAlert;
        LoaderPopup& loadingPopup;
        CatalogueLoader& loader;
    };

    explicit NetworkCheck(const Context& context);

    /// Runs a speed test, whose result goes to `ListenerSpeedTest`.
    void start();
    void ListenerSpeedTest(const SpeedResult& result);

private:
    enum class Trouble { Failed, Slow };

    void onReachable();
    void warn(Trouble trouble);
    /// After the alert: leads back to the home screen, behind the loading panel.
    void retreat(Trouble trouble);
    void saveWonLevel(Trouble trouble);

    const Context context_;
    const Toolkit& kit_;
    int failures_ = 0;
};

}  // namespace game::legacy
