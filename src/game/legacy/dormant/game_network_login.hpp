/// Signs the player in to the device's game network, for achievements and high scores.
#pragma once

#include "engine/core/owner.hpp"
#include "engine/device/game_network.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
struct Foundation;
}

namespace game::legacy {

struct Identity;

class GameNetworkLogin : private Owner {
public:
    GameNetworkLogin(const Foundation& kit, Identity& identity);

    /// The Amazon build has no game network.
    void ConnectToGameNetwork();

private:
    using Step = void (GameNetworkLogin::*)(const GameNetworkReply&);

    GameNetwork::Listener then(Step step);
    bool failed(const GameNetworkReply& reply, std::string_view message) const;
    /// The steps of a login, in order. Only Android's network needs the first.
    void gpgsInitCallback(const GameNetworkReply& reply);
    void gameNetworkLoginCallback(const GameNetworkReply& reply);
    void loadLocalPlayerCallback(const GameNetworkReply& reply);

    const Foundation& kit_;
    Identity& identity_;
};

}  // namespace game::legacy
