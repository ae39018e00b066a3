/// One playlist: its songs, its files and the player's way through it.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/file_ref.hpp"
#include "game/catalogue/category_state.hpp"
#include "game/catalogue/songs_data.hpp"

namespace game {

struct Toolkit;

/// What the unlock card shows and plays. A file whose fetch failed is missing.
struct PreviewPaths {
    std::array<std::optional<FileRef>, 4> covers;
    std::optional<FileRef> icon;
    std::optional<FileRef> audio;
};

/// Lives for the whole run. Every completion runs inside the call when there is nothing to download.
class Category : public CategoryRecord, private Owner {
public:
    using Songs = std::map<std::string, std::shared_ptr<SongsData>>;
    /// Tells the player of a network problem, and runs the continuation later.
    using NetworkProblemHandler = std::function<void(Callback)>;

    enum class Prefetch { Fetched, NothingToDo, Failed, NoSong };
    enum class Refresh { Done, Error, FileError };

    Category(const Toolkit& kit, CategoryRecord record, int position, CategoryState& progress,
             NetworkProblemHandler networkPbCallback);

    /// Reads the songs list first if need be, trying for as long as the owner lasts. The saved board is then
    /// either empty or one that spells the song's answer.
    void getCurrentSong(const Owner& owner, SongCallback done);
    /// Null while the songs list is unread.
    Song currentSong() const;
    Song getSong(const std::string& songId) const;
    const Songs& songsData() const { return songsData_; }

    /// Chooses the current song when there is none, or in any case when forced.
    void getCurrentLevel(bool force = false);
    /// Fills the queue of the songs that follow it.
    void getNextLevels();
    void finishLevel();
    void addTimeSpent(std::chrono::seconds time);
    void reset();

    /// "songs/" and the id.
    std::string getPath() const;
    /// Of the current song. It lies in the documents directory or in the resources.
    std::string getCoverPath() const;
    /// Ends in "/".
    std::string musicFolder() const;

    /// Tells nobody of a failure.
    void readSongsList(std::function<void(bool read)> done);
    /// After a failure `done` waits for the network-problem handler.
    void downloadSongsList(Callback done);
    void refreshSongsList(std::function<void(Refresh)> done);
    /// Writes over the cached songs list.
    bool save(std::string_view text);

    void downloadThumbnail(Callback done);
    /// Requests made during a batch share it. `previewPaths` is set when `done` runs.
    void downloadPreviewContent(const Owner& owner, Callback done);
    /// The songs list, then the thumbnail.
    void downloadData(Callback done);
    /// Fetches the first song that is not on disk yet, of the current one and the queue.
    void downloadOneSong(std::function<void(Prefetch)> done);

    void replacePreview(std::string address);
    void replaceThumbnail(std::string address);

    const int iterator;  ///< The position in the manager's list, from 1.
    CategoryState& state;
    std::optional<FileRef> thumbPath;  ///< None until it is fetched, and when that failed.
    std::optional<PreviewPaths> previewPaths;

private:
    std::string songsListName() const;
    std::string songsListUrl() const;
    void loadSongsList(bool retryIfDamaged);
    void endListRead(bool read);
    void setSongs(std::vector<SongRecord> records);
    void addSong(SongRecord record, int position);
    void reconcileProgress();
    void finish();

    void refreshSongs(std::vector<SongRecord> records);
    void refreshSong(SongRecord record, int position);
    void resetCache();
    int jokersSpent() const;
    void restoreLevel();

    void deleteMusic(const std::string& songId);
    void deleteOldMusic();
    void removeMusic(const std::string& songId);

    const Toolkit& kit_;
    NetworkProblemHandler networkPbCallback_;
    Songs songsData_;
    std::vector<std::function<void(bool)>> listCallbacks_;
    std::vector<Callback> previewCallbacks_;
    std::optional<std::string> deletedOldMusic_;
};

}  // namespace game
