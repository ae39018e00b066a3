/// What a player does, in a player's words: as functions on a harness, and as a fixture.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/app/app.hpp"
#include "support/game_test.hpp"

namespace support {

namespace player {

/// Sets keys of the saved profile, or of a playlist's saved progress. The game must not be running.
void editProfile(GameHarness& harness, const engine::Json& keys);
void editProgress(GameHarness& harness, const std::string& playlistId, const engine::Json& keys);

/// Launches, or launches again, and waits until the home screen has its tiles and takes input.
void start(GameHarness& harness);
void startPastTutorial(GameHarness& harness, int coins = 0);

game::Profile& profile(GameHarness& harness);
/// The full name of the current scene; see `game::scene_names`.
std::string scene(GameHarness& harness);
/// Waits until that scene has come in and no loading overlay covers it.
void awaitScene(GameHarness& harness, std::string_view name);
void openOptions(GameHarness& harness);

engine::Object tileOf(GameHarness& harness, const std::string& playlist);
/// The level, "locked" or "completed".
std::string badgeOf(GameHarness& harness, const std::string& playlist);
std::string badgeOn(const engine::Object& tile);
/// Taps an unlocked playlist, and waits until its level can be played.
void openPlaylist(GameHarness& harness, const std::string& playlist);

/// The tiles that rest on the board, row by row, and their letters.
std::vector<engine::Object> boardTiles(GameHarness& harness);
std::string boardText(GameHarness& harness);
engine::Object boardTile(GameHarness& harness, std::string_view letter);
/// Slots count from 1. The letter's handle is empty while the slot is.
engine::Object slot(GameHarness& harness, int number);
engine::Text letterIn(GameHarness& harness, int slotNumber);
/// With "_" for an empty slot, such as "JIN________".
std::string rackText(GameHarness& harness);

/// Taps a tile for each letter, and waits until the last has arrived.
void spell(GameHarness& harness, std::string_view letters);
/// Takes back what is wrong, spells the rest of the answer and waits for the win popup.
void solve(GameHarness& harness);
/// Waits for the win popup, presses Continue and waits until the next level can be played.
void continueToNextLevel(GameHarness& harness);

}  // namespace player

class Playing : public GameTest {
protected:
    void editProfile(const engine::Json& keys) { player::editProfile(*this, keys); }
    void editProgress(const std::string& playlistId, const engine::Json& keys) {
        player::editProgress(*this, playlistId, keys);
    }
    void start() { player::start(*this); }
    void startPastTutorial(int coins = 0) { player::startPastTutorial(*this, coins); }

    game::Profile& profile() { return player::profile(*this); }
    std::string scene() { return player::scene(*this); }
    void awaitScene(std::string_view name) { player::awaitScene(*this, name); }
    void openOptions() { player::openOptions(*this); }

    engine::Object tileOf(const std::string& playlist) { return player::tileOf(*this, playlist); }
    std::string badgeOf(const std::string& playlist) { return player::badgeOf(*this, playlist); }
    void openPlaylist(const std::string& playlist) { player::openPlaylist(*this, playlist); }

    std::vector<engine::Object> boardTiles() { return player::boardTiles(*this); }
    std::string boardText() { return player::boardText(*this); }
    engine::Object boardTile(std::string_view letter) { return player::boardTile(*this, letter); }
    engine::Object slot(int number) { return player::slot(*this, number); }
    engine::Text letterIn(int slotNumber) { return player::letterIn(*this, slotNumber); }
    std::string rackText() { return player::rackText(*this); }
    void spell(std::string_view letters) { player::spell(*this, letters); }
    void solve() { player::solve(*this); }
    void continueToNextLevel() { player::continueToNextLevel(*this); }
};

}  // namespace support
