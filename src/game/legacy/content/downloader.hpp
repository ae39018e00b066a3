/// Keeps a few songs ahead of the player on the device, and shows the loading panel when they must wait.
#pragma once

#include <set>

#include "engine/core/owner.hpp"
#include "engine/core/signal.hpp"
#include "game/legacy/library.hpp"

namespace engine {
struct WebProgress;
}

namespace game {
struct Toolkit;
}

namespace game::legacy {

class Coins;
class LoaderPopup;
struct Connection;
struct Session;

/// How full the loading panel is, from 0 to 1, at a reading of the progress counter.
double panelFill(double progressCounter);

/// Playlists are named by position.
class Downloader : private Owner {
public:
    Downloader(const Toolkit& kit, const Session& session, Connection& connection, Library& library,
               Coins& coins, LoaderPopup& loadingPopup);

    /// Fetches the playlist's next song, and further ones until enough are there.
    void loadOneContent(int position);
    /// The position of the first song that is neither on the device nor played; 0 for none.
    int chooseOneDownloadable(int position);
    /// Marks a song as played and, unless it is the playlist's first, deletes its files.
    void freeContent(int position, int songPosition);

    /// The songs on the device, played or not.
    int UsableFiches(int position) const;
    /// The songs on the device that are yet to be played. When there is none, one is fetched if possible.
    int CountUsableContents(int position);
    /// The position of the song that was last chosen for download; 1 before any.
    int currentDLid(int position) const;

    /// Records a downloaded excerpt, unless it is too small to be one.
    bool checkFreshFile(int position, int songPosition);
    /// Pays the one-time gift if the first version has left its file.
    void TestOldPlayer();

    /// The playlist's songs list is needed before anything can be fetched.
    Signal<int> songsListMissing;

    /// By position: the level whose download the loading panel last showed.
    ByPosition<int> SaveLevelId{{1, 0}};
    /// The songs that were played in the first version, by their present ids.
    std::set<std::string> playedBefore;

private:
    void download(int position, int songPosition, int attempt);
    void onArrived(int position, int songPosition, int attempt);
    void onFailed();
    /// The player is kept on the game screen for an excerpt that no other download may bring.
    bool playerWaits() const;
    void standInForExcerpt(int position, const Song& song);
    void fetchCover(const Song& song);
    void onProgress(int position, int songPosition, const WebProgress& progress);
    void onEnded(int position);

    const Toolkit& kit_;
    const Session& session_;
    Connection& connection_;
    Library& library_;
    Coins& coins_;
    LoaderPopup& loadingPopup_;
    std::map<std::string, int> currentDLid_;
    std::set<std::string> underWay_;  ///< The ids of the songs being downloaded.
    double progressCounter_ = 0;
    bool isFirstPassage_ = true;  ///< No download has opened the loading panel yet.
};

}  // namespace game::legacy
