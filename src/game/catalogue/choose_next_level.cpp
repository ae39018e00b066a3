/*
 * Picks a playlist's next song by walking the list once and keeping the lowest rank among the
 * songs that are playable, unsolved and unused.
 */
#include "game/catalogue/choose_next_level.hpp"

#include <utility>

#include "game/catalogue/category.hpp"

namespace game {
namespace {

constexpr double difficultyBound = 29999;

// Pairs compare by difficulty, then by place: (5, 2) comes before (5, 7), and both before (29999,
// 1).
std::pair<double, int> rank(const SongsData& song) {
    return {song.difficulty.value_or(difficultyBound), song.number};
}

}  // namespace

bool isPlayable(const SongsData& song) {
    // A missing difficulty counts as 0 here so that it passes, though rank puts it last.
    const double difficulty = song.difficulty.value_or(0);
    return song.fitsTheBoard() && difficulty >= 0 && difficulty < difficultyBound;
}

std::optional<std::string> chooseNextLevel(Category& playlist) {
    auto& songsState = playlist.state.songsState;
    const SongsData* best = nullptr;
    for (const auto& [id, song] : playlist.songsData()) {
        if (!isPlayable(*song) || (best && rank(*best) < rank(*song))) continue;
        if (const SongFlags& flags = songsState[id]; !flags.finished && !flags.used) best = song.get();
    }
    if (!best) return std::nullopt;
    songsState[best->id].used = true;
    return best->id;
}

}  // namespace game
