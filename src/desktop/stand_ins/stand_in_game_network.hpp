/// A game network with one local player, whose achievements and scores last for the run.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/device/game_network.hpp"

namespace desktop {

class StandInGameNetwork : public engine::GameNetwork {
public:
    /// How a test makes the network behave.
    struct Script {
        std::optional<int> errorCode;  ///< Every reply fails with it.
        std::optional<std::string> alias = "Player One";
    };

    void start(const engine::Owner& owner, const std::string& name, Listener done) override;
    void login(const engine::Owner& owner, bool userInitiated, Listener done) override;
    void loadLocalPlayer(const engine::Owner& owner, Listener done) override;
    void unlockAchievement(const std::string& id) override { achievements_.insert(id); }
    void setHighScore(const engine::Owner& owner, const std::string& leaderboard, int score,
                      Listener done) override;

    Script& script() { return script_; }
    const std::string& name() const { return name_; }
    const std::set<std::string>& achievements() const { return achievements_; }
    const std::map<std::string, int>& highScores() const { return highScores_; }

private:
    /// Why the player's data cannot be reached, if it cannot.
    std::optional<int> playerError() const;

    Script script_;
    std::string name_;
    bool loggedIn_ = false;
    std::set<std::string> achievements_;
    std::map<std::string, int> highScores_;
};

}  // namespace desktop
