/// Fetches and imports the playlists, their songs lists, and the pictures and music of the playlist popup.
#pragma once

#include "engine/core/owner.hpp"
#include "engine/core/signal.hpp"
#include "engine/device/audio.hpp"
#include "engine/device/web.hpp"
#include "game/legacy/library.hpp"

namespace game {
class MakerService;
struct Toolkit;
}  // namespace game

namespace game::legacy {

class Downloader;
class LevelChooser;
class LoaderPopup;
class SaveManager;
struct Connection;
struct Session;

/// Playlists are named by position.
class CatalogueLoader : private Owner {
public:
    struct Context {
        const Toolkit& kit;
        MakerService& maker;
        Session& session;
        const Connection& connection;
        Library& library;
        SaveManager& saves;
        LoaderPopup& loadingPopup;
        Downloader& downloader;
        LevelChooser& chooser;
    };

    explicit CatalogueLoader(const Context& context);

    /// Fetches "qcat" behind the loading panel, and leaves it at that.
    void LoadCategories();
    /// Imports "qcat" and fetches what its playlists need.
    void PrepareCategories();
    /// Both in one, without counting the catalogue as loaded. `done` gets the reply.
    void loadCategories(Web::Listener done = {});

    /// Fetches a songs list and hands it to `CallbackLoadOneCategory`.
    void requestSongs(int position);
    /// The same, unless the playlist has songs already.
    void LaunchDownloadOneCat(int position);
    void CallbackLoadOneCategory(int position);

    /// These two fetch and delete the covers of the playlist popup, for all playlists.
    void DownloadCoverPop();
    void DestroyCoverPop() const;
    /// Deletes the tiles' and the popup's covers, and has the tiles removed.
    void discardCovers() const;

    void DownloadPreviewCategories(int position);
    /// Null until the playlist's preview music has been loaded.
    Sound preview(int position) const;
    /// The sound of a record being wound back, loaded on first use.
    Sound currRewind();

    /// The catalogue was imported. With true the grid is to be drawn; either way its tiles join the view.
    Signal<bool> imported;
    /// The grid's tiles are to be removed.
    Signal<> coversDiscarded;

private:
    void requestCategories(Web::Listener done);
    std::optional<int> importPlaylists();
    void fetchPlaylistContent(int count);
    void restoreFlags();
    void startContent(int position);
    bool lacksFirstExcerpt(int position) const;
    void fetch(const std::string& url, const FileRef& file, Web::Listener done = {});

    const Context context_;
    const Toolkit& kit_;
    Library& library_;
    ByPosition<Sound> musicHandlerArray_;  ///< Each playlist's preview music.
    Sound rewind_;
    bool firstPlaylistRequested_ = false;
};

}  // namespace game::legacy
