/*
 * Moves a player through one playlist: it picks the current song, keeps a queue of songs to follow
 * it and records solved ones in `state`, which belongs to the caller. Once the songs list is read,
 * reconcileProgress fits the saved progress to it, getCurrentLevel settles the current song and
 * getNextLevels fills the queue. finishLevel repeats the last two steps. When no song is left to
 * choose, finish closes the playlist and getCurrentSong hands over null.
 */
#include "game/catalogue/category.hpp"

#include <algorithm>
#include <utility>

#include "game/catalogue/choose_next_level.hpp"
#include "game/foundation/table_helpers.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {

Category::Category(const Toolkit& kit, CategoryRecord record, int position, CategoryState& progress,
                   NetworkProblemHandler networkPbCallback)
    : CategoryRecord(std::move(record)),
      Owner(kit.scheduler),
      iterator(position),
      state(progress),
      kit_(kit),
      networkPbCallback_(std::move(networkPbCallback)) {
    if (!kit_.files.exists(inDocuments(getPath()))) kit_.files.makeFolder(inDocuments(getPath() + "/musics"));
}

// Calls itself again once the list is read or the network-problem handler runs the continuation,
// until there is a song or the playlist is finished. The guard ties that retry to the owner.
void Category::getCurrentSong(const Owner& owner, SongCallback done) {
    const Song song = currentSong();
    if (!song && !state.finished) {
        downloadSongsList(owner.guard([this, &owner, done] { getCurrentSong(owner, done); }));
        return;
    }
    TouchboardState& board = state.touchboardState;
    if (!song || std::ssize(board) != kit_.config.touchboard.tileCount() || !canSpell(board, song->answer)) {
        board.clear();
    }
    done(song);
}

Song Category::currentSong() const {
    return state.levelID ? getSong(*state.levelID) : nullptr;
}

Song Category::getSong(const std::string& songId) const {
    const auto found = songsData_.find(songId);
    return found == songsData_.end() ? nullptr : found->second;
}

void Category::getCurrentLevel(bool force) {
    if (state.levelID && !force) return;
    // The queue goes before a new choice, as its songs are already marked used and chooseNextLevel
    // would pass them over. With the queue {a, b}, a becomes current and {b} is left.
    if (state.nextLevelIds.empty()) {
        state.levelID = chooseNextLevel(*this);
    } else {
        state.levelID = state.nextLevelIds.front();
        state.nextLevelIds.erase(state.nextLevelIds.begin());
    }
    state.finished = false;  // A newer list may have brought songs to a finished playlist.
    if (!state.levelID) finish();
}

void Category::getNextLevels() {
    while (std::ssize(state.nextLevelIds) < kit_.config.nbCachedSongs) {
        const auto next = chooseNextLevel(*this);
        if (!next) return;
        state.nextLevelIds.push_back(*next);
    }
}

void Category::finishLevel() {
    if (!currentSong()) return;
    state.songsState[*state.levelID].finished = true;
    state.level = saturatingAdd(state.level, 1);
    // With a solved before and b now, lastLevelID becomes b and lastLastLevelID a. This must
    // precede getCurrentLevel, which overwrites levelID.
    state.lastLastLevelID = std::exchange(state.lastLevelID, state.levelID);
    getCurrentLevel(true);
    getNextLevels();
    state.clearLevel();
}

void Category::finish() {
    state.finished = true;
    kit_.analytics.designEvent("category:over:" + id, price);
}

void Category::addTimeSpent(std::chrono::seconds time) {
    state.timeSpent += time;
}

// No song is current afterwards, so the next getCurrentSong reads the list again, and that picks
// one.
void Category::reset() {
    state.level = 1;
    state.touchboardState.clear();
    state.levelID.reset();
    state.nextLevelIds.clear();
    state.lastLevelID.reset();
    state.finished = false;
    for (auto& [songId, flags] : state.songsState) flags = {};
    for (const auto& [songId, song] : songsData_) song->loaded = false;
    deletedOldMusic_.reset();
}

std::string Category::getPath() const {
    return kit_.config.songs.baseDirectory + "/" + id;
}

std::string Category::getCoverPath() const {
    return coverName(musicFolder(), state.levelID.value_or(""));
}

std::string Category::musicFolder() const {
    return getPath() + "/musics/";
}

// The list and the progress are separate files, and either may be newer or damaged. Afterwards the current
// song and the queue are distinct songs that can be played, and no other unsolved song counts as used.
void Category::reconcileProgress() {
    for (const auto& [songId, song] : songsData_) state.songsState.try_emplace(songId);
    // The used marks are rebuilt from the solved songs alone; claim then adds the current song and
    // the queue.
    for (auto& [songId, flags] : state.songsState) flags.used = flags.finished;

    // Testing and marking in one step makes a second claim of an id fail: with a as the current
    // song, the queue {a, b, b} shrinks to {b}.
    const auto claim = [this](const std::string& songId) {
        const Song song = getSong(songId);
        return song && isPlayable(*song) && !std::exchange(state.songsState[songId].used, true);
    };
    if (state.levelID && !claim(*state.levelID)) {
        state.levelID.reset();
        state.clearLevel();
    }
    for (std::string& queued : std::exchange(state.nextLevelIds, {})) {
        // The size is tested first, so a song beyond the limit is not marked used and can be
        // chosen later.
        if (std::ssize(state.nextLevelIds) < kit_.config.nbCachedSongs && claim(queued)) {
            state.nextLevelIds.push_back(std::move(queued));
        }
    }
}

// If a reveal cost 10, a remove 5 and the longer preview 20, two revealed tiles, one remove and
// the preview would give 20 + 5 + 20 = 45.
int Category::jokersSpent() const {
    const Config& config = kit_.config;
    const auto reveals = std::ranges::count_if(state.touchboardState, &TouchboardLetterState::revealed);
    return config.revealPrice * static_cast<int>(reveals) + config.removePrice * state.removesUsed +
           (state.longerPreview ? config.durationPrice : 0);
}

void Category::restoreLevel() {
    // Counted before clearLevel, which wipes the board and the counters the sum is taken from.
    const int refund = jokersSpent();
    kit_.profile.addCredits(refund);
    state.clearLevel();
    kit_.cAlert.pop(fmt::format("There was a problem with this song. We have restored {}coins.", refund));
}

}  // namespace game
