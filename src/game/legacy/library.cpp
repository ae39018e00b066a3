/*
 * Answers lookups by turning a playlist's position into its id, and the id into songs or level
 * records. The list of playlists belongs to the saved profile while songs and records sit in this
 * object's maps, so a playlist can be listed and still have neither.
 */
#include "game/legacy/library.hpp"

#include <algorithm>
#include <cassert>

namespace game::legacy {
namespace {

// Uses find because operator[] would insert an entry for an unknown key.
auto* valueAt(auto& map, const auto& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

// Position 1 is element 0; in a list of three, positions 0 and 4 give null.
auto* itemAt(auto& list, int position) {
    return position >= 1 && position <= std::ssize(list) ? &list[static_cast<std::size_t>(position - 1)]
                                                         : nullptr;
}

}  // namespace

int Library::playlistCount() const {
    return static_cast<int>(saved_.Categories.size());
}

ListedPlaylist* Library::playlistAt(int position) const {
    return itemAt(saved_.Categories, position);
}

ListedPlaylist& Library::listedAt(int position) const {
    ListedPlaylist* playlist = playlistAt(position);
    assert(playlist != nullptr && "a position that was listed stays listed");
    return *playlist;
}

std::string Library::idAt(int position) const {
    const ListedPlaylist* playlist = playlistAt(position);
    return playlist != nullptr ? playlist->id : std::to_string(position);
}

// A level that is missing or saved below 1 reads as 1.
int Library::levelAt(int position) const {
    const int* level = valueAt(saved_.level, position);
    return level != nullptr ? std::max(*level, 1) : 1;
}

const std::vector<Song>* Library::songsAt(int position) const {
    return valueAt(Songs, idAt(position));
}

const Song* Library::songAt(int position, int songPosition) const {
    const auto* songs = songsAt(position);
    return songs != nullptr ? itemAt(*songs, songPosition) : nullptr;
}

LevelDatabase* Library::recordsAt(int position) {
    return valueAt(db, idAt(position));
}

Fiche* Library::ficheAt(int position, const std::string& musicId) {
    LevelDatabase* records = recordsAt(position);
    return records != nullptr ? valueAt(records->fiche, musicId) : nullptr;
}

Fiche* Library::currentFiche() {
    return ficheAt(saved_.LAST_CATEGORY_PLAYED, saved_.currentId.value_or(""));
}

void Library::SongsSecurite() {
    // try_emplace leaves a songs list that is already there untouched.
    for (const ListedPlaylist& playlist : saved_.Categories) Songs.try_emplace(playlist.id);
}

}  // namespace game::legacy
