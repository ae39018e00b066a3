/// A player who knows the answers and heads for the next win from wherever the game is, by taps alone.
#pragma once

#include <string_view>
#include <vector>

#include "support/game_harness.hpp"

namespace random_play {

class CarefulPlayer {
public:
    explicit CarefulPlayer(support::GameHarness& harness) : harness_(harness) {}

    /// At most one tap; none while there is only waiting to do.
    void move();
    /// Moves until a level that was not yet won is won. Says whether that happened in time.
    bool winALevel(engine::Millis patience);

private:
    void answerSheet();
    bool closePopup();
    void moveAtHome();
    void moveInOptions();
    void moveInTutorial();
    void moveInLevel();

    /// These say whether the thing was within reach.
    bool tap(const engine::Object& object);
    bool tapNamed(std::string_view name);
    std::vector<std::string> playablePlaylists();

    support::GameHarness& harness_;
    std::vector<engine::Object> reach_;
};

}  // namespace random_play
