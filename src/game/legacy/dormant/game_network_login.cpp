/*
 * Logs in through a chain of callbacks, in which each successful reply schedules the next request
 * after a short delay. Apple's network enters the chain at `gameNetworkLoginCallback`, Google's
 * one step earlier at `gpgsInitCallback`. An error code at any step is logged and ends the chain
 * without a retry. `identity_` is written only in the last step, so a broken login leaves it as it
 * was.
 */
#include "game/legacy/dormant/game_network_login.hpp"

#include "game/foundation/foundation.hpp"
#include "game/legacy/state.hpp"

namespace game::legacy {
namespace {

constexpr Millis stepDelay = 300ms;

}  // namespace

GameNetworkLogin::GameNetworkLogin(const Foundation& kit, Identity& identity)
    : Owner(kit.scheduler), kit_(kit), identity_(identity) {}

void GameNetworkLogin::ConnectToGameNetwork() {
    if (kit_.config.apple) {
        kit_.log.print("Apple's game center asked");
        kit_.gameNetwork.start(*this, "gamecenter", then(&GameNetworkLogin::gameNetworkLoginCallback));
    } else if (!kit_.config.amazon) {
        kit_.log.print("Google's game center asked");
        kit_.gameNetwork.start(*this, "google", then(&GameNetworkLogin::gpgsInitCallback));
    }
}

// The listener holds a plain pointer to this object, so it must not be called after the object's
// end. Each request is therefore given `*this` as its owner.
GameNetwork::Listener GameNetworkLogin::then(Step step) {
    return std::bind_front(step, this);
}

// Logs as well as tests, so that each step can leave with a single line.
bool GameNetworkLogin::failed(const GameNetworkReply& reply, std::string_view message) const {
    if (reply.errorCode) kit_.log.print(fmt::format("{} {}", message, *reply.errorCode));
    return reply.errorCode.has_value();
}

void GameNetworkLogin::gpgsInitCallback(const GameNetworkReply& reply) {
    if (failed(reply, "Game network failed to init (such a looser).")) return;
    // The login request only goes out after the delay, so the log line below is printed before it.
    after(stepDelay,
          [this] { kit_.gameNetwork.login(*this, true, then(&GameNetworkLogin::gameNetworkLoginCallback)); });
    kit_.log.print("Android network initiated. Still need to connect...");
}

void GameNetworkLogin::gameNetworkLoginCallback(const GameNetworkReply& reply) {
    if (failed(reply, "Game network failed to connect.")) return;
    after(stepDelay, [this] {
        kit_.gameNetwork.loadLocalPlayer(*this, then(&GameNetworkLogin::loadLocalPlayerCallback));
    });
    kit_.log.print("Game network connected. Still need to log...");
}

void GameNetworkLogin::loadLocalPlayerCallback(const GameNetworkReply& reply) {
    if (failed(reply, "Game networkd failed to log.")) return;
    kit_.log.print("Game networkd logged.");
    // A player without an alias still counts as logged in, with an empty name and no welcome in
    // the log.
    identity_.playerName = reply.alias.value_or("");
    identity_.loggedIntoGC = true;
    if (reply.alias) kit_.log.print("Welcome " + *reply.alias + " !");
}

}  // namespace game::legacy
