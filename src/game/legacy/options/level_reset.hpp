/// Takes playlists back to their first level.
#pragma once

#include "engine/core/owner.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
class Shop;
struct Toolkit;
}  // namespace game

namespace game::legacy {

class Library;
class SaveManager;
struct Connection;
struct GameLink;
struct LevelState;

class LevelReset : private Owner {
public:
    struct Context {
        const Toolkit& kit;
        Shop& shop;
        Connection& connection;
        LevelState& level;
        Library& library;
        const GameLink& game;
        SaveManager& saves;
    };

    explicit LevelReset(const Context& context);

    /// Resets the playlist at that position, saves, and opens the current game screen.
    void resetLevel(int position);
    /// For a change of language: resets every unlocked playlist, saves, and opens the current home screen.
    void resetLevelAllCat();

private:
    void forgetProgress(int position);
    void restartGame();

    const Context context_;
    const Toolkit& kit_;
};

}  // namespace game::legacy
