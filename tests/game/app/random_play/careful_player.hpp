/// A player who knows the answers and heads for the next win from wherever the game is, by taps alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/game_harness.hpp"

namespace random_play {

inline constexpr const char* shippedPlaylist = "1";

class CarefulPlayer {
public:
    /// Offline, the player keeps to the shipped playlist, and gives up a download with the back key.
    enum class Network { Works, Offline };

    explicit CarefulPlayer(support::GameHarness& harness, Network network = Network::Works)
        : harness_(harness), offline_(network == Network::Offline) {}

    /// At most one tap; none while there is only waiting to do.
    void move();
    /// Moves until a level that was not yet won is won. Says whether that happened in time.
    bool winALevel(engine::Millis patience);

private:
    void answerSheet();
    bool closePopup();
    void giveUpDownload();
    void moveAtHome();
    void moveInOptions();
    void moveInTutorial();
    void moveInLevel();

    /// These say whether the thing was within reach.
    bool tap(const engine::Object& object);
    bool tapNamed(std::string_view name);
    std::vector<std::string> playablePlaylists();

    support::GameHarness& harness_;
    bool offline_;
    std::vector<engine::Object> reach_;
};

}  // namespace random_play
