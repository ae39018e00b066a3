/// Takes the profile through the question table, one level after the other. The game uses playlists instead.
#pragma once

#include <string_view>

#include "game/legacy/dormant/levels_db.hpp"

namespace game {
class GameState;
}

namespace game::legacy {

struct GameLink;

class QuestionGame {
public:
    QuestionGame(const Foundation& kit, GameState& gameState, const GameLink& game)
        : levelsDb(kit), kit_(kit), gameState_(gameState), game_(game) {}

    /// Back to the first level, with no question done.
    void resetLevel();
    /// `loadLevel`, after a move to the first level for a profile that has none.
    void loadGame();
    /// Sets the level up, or tells the player that there is none left.
    void loadLevel();
    bool isGameFinished() const;
    void fetchNextLevel();
    /// Takes a name of `Dictionary::getPossibleLanguages`, and starts the tutorial and the levels over.
    void changeLang(std::string_view country);

    LevelsDb levelsDb;

private:
    const Foundation& kit_;
    GameState& gameState_;
    const GameLink& game_;
};

}  // namespace game::legacy
