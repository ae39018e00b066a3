/// How far the player has come in one playlist: its entry in the progress file.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/catalogue/board_state.hpp"

namespace game {

struct SongFlags {
    bool finished = false;
    bool used = false;  ///< Already chosen, as the current song or for the queue.
};

struct CategoryState {
    static constexpr int maxRemoves = 2;

    /// What is missing, mistyped or out of range takes the value of a new playlist.
    static CategoryState fromJson(const Json& entry);
    Json toJson() const;

    /// Forgets the board, the jokers and the time of the current song.
    void clearLevel();

    int level = 1;                       ///< The songs solved, plus one.
    std::optional<std::string> levelID;  ///< None before the first choice, and once `finished`.
    std::optional<std::string> lastLevelID;
    std::optional<std::string> lastLastLevelID;  ///< The song solved before the last one.
    bool unlocked = false;
    bool finished = false;
    bool gotSongs = false;
    bool gotThumb = false;
    bool gotPreview = false;
    TouchboardState touchboardState;
    bool longerPreview = false;
    std::chrono::seconds timeSpent{};
    std::vector<std::string> nextLevelIds;
    std::map<std::string, SongFlags> songsState;
    int removesUsed = 0;
    double remoteVersion = 1;  ///< Of the songs list on disk.
};

}  // namespace game
