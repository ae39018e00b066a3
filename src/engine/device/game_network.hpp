/// The device's achievements and leaderboards. Replies come from the loop, never inside a call.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/owner.hpp"

namespace engine {

struct GameNetworkReply {
    std::optional<int> errorCode;      ///< None when all went well.
    std::optional<std::string> alias;  ///< The player's, from `loadLocalPlayer`.
};

class GameNetwork {
public:
    using Listener = std::function<void(const GameNetworkReply&)>;

    virtual ~GameNetwork() = default;

    /// `name` is "gamecenter", which logs the player in as it starts, or "google", which waits for `login`.
    virtual void start(const Owner& owner, const std::string& name, Listener done) = 0;
    virtual void login(const Owner& owner, bool userInitiated, Listener done) = 0;
    virtual void loadLocalPlayer(const Owner& owner, Listener done) = 0;

    virtual void unlockAchievement(const std::string& id) = 0;
    virtual void setHighScore(const Owner& owner, const std::string& leaderboard, int score,
                              Listener done) = 0;
};

}  // namespace engine
