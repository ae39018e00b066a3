/// One song of a playlist, and the fetch of its cover and its excerpt.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/owner.hpp"
#include "game/catalogue/records.hpp"

namespace game {

struct Foundation;

/// The names of a song's two files in its playlist's music folder, which ends in "/".
std::string coverName(const std::string& folder, const std::string& songId);
std::string excerptName(const std::string& folder, const std::string& songId);

class SongsData : public SongRecord, public std::enable_shared_from_this<SongsData> {
public:
    using FetchDone = std::function<void(bool failed)>;

    SongsData(const Foundation& kit, SongRecord record, int position);

    /// Makes sure that both files are in the folder. Requests made during a fetch share it, and the fetch
    /// belongs to the first one's owner. `done` runs inside the call when there is nothing to download.
    void downloadSong(const Owner& owner, const std::string& folder, FetchDone done);

    /// Takes a newer record, and says whether the answer changed.
    bool refresh(SongRecord record);

    /// Whether the answer has letters, and no more of them than the board has tiles.
    bool fitsTheBoard() const { return fitsTheBoard_; }

    bool loaded = false;  ///< Both files are on disk.
    int number;           ///< The position in the songs list, from 1.

private:
    void endFetch(const std::string& folder);

    const Foundation& kit_;
    bool fitsTheBoard_;
    int downloadIterator_ = 0;
    std::vector<FetchDone> downloadCallbacks_;
};

/// Shared, because a newer list may replace or drop a song that a screen or a fetch still refers to.
using Song = std::shared_ptr<const SongsData>;

/// Gets null when the playlist has no song left.
using SongCallback = std::function<void(const Song&)>;

}  // namespace game
