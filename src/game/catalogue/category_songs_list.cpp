// How a playlist reads its songs list, and takes a newer one.

#include <set>
#include <utility>

#include "engine/core/url.hpp"
#include "engine/device/web.hpp"
#include "game/catalogue/category.hpp"
#include "game/catalogue/choose_next_level.hpp"
#include "game/foundation/json_fields.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {

std::string Category::songsListName() const {
    return getPath() + "/" + kit_.config.songs.songsFile;
}

std::string Category::songsListUrl() const {
    return urlOf(kit_.config.songs.baseUrl, {"get_songs", id, kit_.profile.country});
}

bool Category::save(std::string_view text) {
    return kit_.files.write(inDocuments(songsListName()), text);
}

void Category::downloadSongsList(Callback done) {
    // There is no retry here: the handler gets `done`, and the continuation that getCurrentSong
    // passes in asks for the list again.
    readSongsList([this, done = std::move(done)](bool read) { read ? done() : networkPbCallback_(done); });
}

void Category::readSongsList(std::function<void(bool)> done) {
    listCallbacks_.push_back(std::move(done));
    // The first caller starts the read and later ones wait for its result. A second attempt at a
    // damaged list is made only if the file was on disk beforehand.
    if (listCallbacks_.size() == 1) loadSongsList(kit_.files.exists(inDocuments(songsListName())));
}

void Category::loadSongsList(bool retryIfDamaged) {
    kit_.utils.loadFile(*this, songsListName(), songsListUrl(), [this, retryIfDamaged](const Fetched& list) {
        if (!list.file) return endListRead(false);
        if (auto records = readSongRecords(kit_.files.readJson(*list.file), kit_.log); !records.empty()) {
            setSongs(std::move(records));
            return endListRead(true);
        }
        kit_.log("CATALOGUE", "No songs in " + songsListName(), LogLevel::Warning);
        // Left in place, the damaged file could be found again by the next load.
        kit_.files.remove(inDocuments(songsListName()));
        state.remoteVersion = 0;  // What takes its place may be the shipped list, which is older.
        // The second attempt passes false, so there are at most two.
        retryIfDamaged ? loadSongsList(false) : endListRead(false);
    });
}

void Category::endListRead(bool read) {
    // Emptied first, so that a callback asking for the list again starts a new read.
    for (const auto& done : std::exchange(listCallbacks_, {})) done(read);
}

void Category::setSongs(std::vector<SongRecord> records) {
    songsData_.clear();
    int position = 0;
    for (SongRecord& record : records) addSong(std::move(record), ++position);
    state.gotSongs = true;
    // The order matters: reconcileProgress settles which songs are used, getCurrentLevel may take
    // the front of the queue, and getNextLevels then tops up what is left.
    reconcileProgress();
    getCurrentLevel();
    getNextLevels();
}

void Category::addSong(SongRecord record, int position) {
    const auto song = std::make_shared<SongsData>(kit_, std::move(record), position);
    // The key comes from the song, as the record has been moved from. Of two records with one id,
    // the later stays.
    songsData_[song->id] = song;
}

void Category::refreshSongsList(std::function<void(Refresh)> done) {
    kit_.web.request(*this, {.url = songsListUrl()}, [this, done = std::move(done)](const WebReply& reply) {
        if (reply.isError) return done(Refresh::Error);
        auto records = readSongRecords(parseOrNull(reply.body), kit_.log);
        // The songs in memory change only after the new list is written, so a failed write leaves
        // them as they were.
        if (records.empty() || !save(reply.body)) return done(Refresh::FileError);
        refreshSongs(std::move(records));
        done(Refresh::Done);
    });
}

void Category::refreshSongs(std::vector<SongRecord> records) {
    // With a, b and c held and b and d listed, b is refreshed, d is added, and a and c are
    // removed.
    std::set<std::string> unlisted;
    for (const auto& [songId, song] : songsData_) unlisted.insert(unlisted.end(), songId);

    int position = 0;
    for (SongRecord& record : records) {
        unlisted.erase(record.id);
        refreshSong(std::move(record), ++position);
    }
    state.gotSongs = true;
    for (const std::string& songId : unlisted) removeMusic(songId);
    resetCache();
}

void Category::refreshSong(SongRecord record, int position) {
    const auto held = songsData_.find(record.id);
    if (held == songsData_.end()) return addSong(std::move(record), position);

    SongsData& song = *held->second;
    // The files on disk belong to the old links, so the links are compared before refresh takes
    // the record.
    if (record.audioLink != song.audioLink || record.coverLink != song.coverLink) deleteMusic(song.id);
    song.number = position;
    if (song.refresh(std::move(record)) && song.id == state.levelID) restoreLevel();
}

void Category::resetCache() {
    // With the queue emptied, reconcileProgress below no longer counts these songs as used, and
    // they can be chosen again.
    for (const std::string& queued : std::exchange(state.nextLevelIds, {})) deleteMusic(queued);

    // On the first level the song is chosen anew; later it stays for as long as it can be played.
    const auto inPlay = std::exchange(state.levelID, std::nullopt);
    const Song listed = inPlay ? getSong(*inPlay) : nullptr;
    if (state.level > 1 && listed && isPlayable(*listed)) state.levelID = inPlay;
    reconcileProgress();

    if (!state.levelID) {
        getCurrentLevel(true);
        getNextLevels();
    }
    // Jokers bought for a song that is taken away are paid back, like those for an answer that changes.
    if (!inPlay || inPlay == state.levelID) return;
    // getCurrentLevel leaves the old board and counters in place, so the jokers can still be
    // counted here. A song that was chosen again has already returned above and keeps its board.
    if (jokersSpent() > 0) return restoreLevel();
    state.clearLevel();
}

}  // namespace game
