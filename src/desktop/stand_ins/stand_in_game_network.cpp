/*
 * Changes its state at once but hands each answer to the caller's owner through after(), so a
 * listener is not called directly from the request. start() and login() settle loggedIn_, which
 * playerError() checks before the player or a score is touched.
 */
#include "desktop/stand_ins/stand_in_game_network.hpp"

#include <algorithm>
#include <utility>

namespace desktop {

namespace {

constexpr int notStarted = 1;
constexpr int notLoggedIn = 2;

void reply(const engine::Owner& owner, engine::GameNetwork::Listener done, engine::GameNetworkReply answer) {
    if (done) owner.after({}, [done = std::move(done), answer = std::move(answer)] { done(answer); });
}

}  // namespace

void StandInGameNetwork::start(const engine::Owner& owner, const std::string& name, Listener done) {
    name_ = name;
    // Any other name starts logged out, so the player calls reply 2 until login() succeeds.
    loggedIn_ = name == "gamecenter" && !script_.errorCode;
    reply(owner, std::move(done), {script_.errorCode});
}

void StandInGameNetwork::login(const engine::Owner& owner, bool /*userInitiated*/, Listener done) {
    const auto error = name_.empty() ? notStarted : script_.errorCode;
    loggedIn_ = !error;
    reply(owner, std::move(done), {error});
}

void StandInGameNetwork::loadLocalPlayer(const engine::Owner& owner, Listener done) {
    const auto error = playerError();
    reply(owner, std::move(done), {error, error ? std::nullopt : script_.alias});
}

void StandInGameNetwork::setHighScore(const engine::Owner& owner, const std::string& leaderboard, int score,
                                      Listener done) {
    const auto error = playerError();
    // A new leaderboard begins at 0: a first score of -5 stores 0, and 300 followed by 200 keeps
    // 300.
    if (!error) highScores_[leaderboard] = std::max(highScores_[leaderboard], score);
    reply(owner, std::move(done), {error});
}

std::optional<int> StandInGameNetwork::playerError() const {
    if (script_.errorCode || loggedIn_) return script_.errorCode;
    return notLoggedIn;
}

}  // namespace desktop
