/*
 * Brings playlists and their songs from the server into the library by way of files in the
 * documents directory. `requestCategories` fetches the list, `importPlaylists` reads it, and
 * `fetchPlaylistContent` asks for songs, covers and previews. Each songs reply ends in
 * `CallbackLoadOneCategory`, which stores the songs and may start their content through the
 * downloader. `LoadCategories` does not import what it fetches, so `PrepareCategories` has to
 * follow it; `loadCategories` does both.
 */
#include "game/legacy/content/catalogue_loader.hpp"

#include "engine/core/url.hpp"
#include "game/foundation/table_helpers.hpp"
#include "game/legacy/common/loader_popup.hpp"
#include "game/legacy/content/downloader.hpp"
#include "game/legacy/content/level_chooser.hpp"
#include "game/legacy/file_names.hpp"
#include "game/legacy/save_manager.hpp"
#include "game/legacy/scene_names.hpp"
#include "game/online/maker_service.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game::legacy {
namespace {

constexpr const char* firstPlaylistId = "1";

/// Calls `visit` with the address and the file of each of the playlist popup's covers.
void eachPopupCover(const Library& library, const auto& visit) {
    for (int position = 1; position <= library.playlistCount(); ++position) {
        int cover = 0;
        // Covers are numbered from 1 within their playlist: the third of playlist 2 goes to
        // `popupCover(2, 3)`.
        for (const std::string& url : library.listedAt(position).covers) {
            visit(url, documents::popupCover(position, ++cover));
        }
    }
}

}  // namespace

CatalogueLoader::CatalogueLoader(const Context& context)
    : Owner(context.kit.scheduler), context_(context), kit_(context.kit), library_(context.library) {
    context_.downloader.songsListMissing.connect(*this, [this](int position) { requestSongs(position); });
}

void CatalogueLoader::LoadCategories() {
    requestCategories([this](const WebReply& reply) {
        context_.maker.networkCallback(MakerService::Reader::None)(reply);
        // The home screen closes the panel as it goes. Once it has gone, nothing else would.
        if (kit_.scenes.currentName() != homeSceneName) context_.loadingPopup.disappear();
    });
}

void CatalogueLoader::PrepareCategories() {
    const auto count = importPlaylists();
    // No value means that there was no usable list; a count of 0 is a list without playlists and
    // goes on.
    if (!count) return;
    library_.listed = count;
    if (*count > 0) library_.IsAllLoaded = true;
    fetchPlaylistContent(*count);
}

void CatalogueLoader::loadCategories(Web::Listener done) {
    requestCategories([this, done = std::move(done)](const WebReply& reply) {
        if (const auto count = importPlaylists()) fetchPlaylistContent(*count);
        if (done) done(reply);
    });
}

void CatalogueLoader::requestCategories(Web::Listener done) {
    // Emptied first, so that a failed download cannot pass off the previous list as the new one.
    kit_.files.write(documents::categories(), "");
    // The cover files are named by the ids of the old list, so they have to go before an import
    // replaces those ids.
    for (const ListedPlaylist& playlist : kit_.firstLaunch.Categories) {
        kit_.files.remove(inDocuments("Cover" + playlist.id + ".png"));
    }
    fetch(urlOf(kit_.config.songs.baseUrl, {"get_categories", lowerCase(kit_.firstLaunch.myCountry)}),
          documents::categories(), std::move(done));
    if (kit_.currentPopUp.empty()) context_.loadingPopup.appear();
}

std::optional<int> CatalogueLoader::importPlaylists() {
    const Json file = kit_.files.readJson(documents::categories());
    // Returns before anything is touched, so the known playlists survive an unreadable file.
    if (!file["categories"].isArray()) return std::nullopt;

    // A change of language leaves the playlists it starts over unlocked, for the save's sake; their standing
    // goes back to them by id once all are in, and must not stay with what is now listed in their place.
    const auto startedOver = [this](const ListedPlaylist& playlist) {
        return library_.LangJustChanged &&
               findkey(library_.CategoriesFlagSave, &Library::SavedFlags::id, playlist.id) != nullptr;
    };
    int position = 0;
    for (const Json& record : file["categories"].items()) {
        auto playlist = ListedPlaylist::fromJson(record);
        // A record that cannot be read takes no position: if the second of three is bad, the third
        // becomes number 2.
        if (!playlist) continue;
        ListedPlaylist* known = library_.playlistAt(++position);
        const bool keepStanding = known != nullptr && !kit_.firstLaunch.TUTORIAL_FLAG;
        // Standing stays with the position, not the id. A new position, or any position during the
        // tutorial, starts unfinished and locked, except the first, which is open.
        playlist->locked = keepStanding ? known->locked || startedOver(*known) : position != 1;
        playlist->finished = keepStanding && known->finished;
        if (known != nullptr) {
            *known = std::move(*playlist);
        } else {
            kit_.firstLaunch.Categories.push_back(std::move(*playlist));
        }
    }
    // Counts the playlists read this time; earlier ones beyond that number are not removed here.
    return position;
}

void CatalogueLoader::fetchPlaylistContent(int count) {
    for (int position = 1; position <= count; ++position) requestSongs(position);
    DownloadCoverPop();
    if (library_.LangJustChanged) {
        kit_.utils.switchScene("menu");
        restoreFlags();
    }
    // Nothing else retries the first playlist's songs or the covers, so they are asked for twice.
    requestSongs(1);
    for (int position = 1; position <= count; ++position) DownloadPreviewCategories(position);
    DownloadCoverPop();
    // Listeners get false for the first import after a resume and true otherwise, as the flag is
    // used up here.
    imported.emit(!std::exchange(context_.session.IsResumed, false));

    const int last = kit_.firstLaunch.LAST_CATEGORY_PLAYED;
    // The panel goes only once the playlist last played has a song to offer; until then it stays
    // up.
    if (!kit_.currentPopUp.empty() && library_.songAt(last, 1) != nullptr) context_.loadingPopup.disappear();
    if (lacksFirstExcerpt(last)) context_.downloader.loadOneContent(last);
}

void CatalogueLoader::restoreFlags() {
    for (int position = 1; position <= library_.playlistCount(); ++position) {
        ListedPlaylist& playlist = library_.listedAt(position);
        const auto* flags = findkey(library_.CategoriesFlagSave, &Library::SavedFlags::id, playlist.id);
        // Playlists without saved flags keep the standing that the import gave them.
        if (flags == nullptr) continue;
        playlist.locked = flags->locked;
        playlist.finished = flags->finished;
        kit_.firstLaunch.level[position] = 1;
    }
}

void CatalogueLoader::requestSongs(int position) {
    const std::string id = library_.idAt(position);
    // The reply itself is not looked at: the callback judges by the file that it left behind.
    fetch(urlOf(kit_.config.songs.baseUrl, {"get_songs", id, kit_.firstLaunch.myCountry}),
          documents::songsList(id), [this, position](const WebReply&) { CallbackLoadOneCategory(position); });
}

void CatalogueLoader::LaunchDownloadOneCat(int position) {
    if (library_.songAt(position, 1) == nullptr) requestSongs(position);
}

void CatalogueLoader::CallbackLoadOneCategory(int position) {
    const std::string id = library_.idAt(position);
    auto songs = readSongs(kit_.files.readJson(documents::songsList(id)));
    if (!songs) return;
    if (songs->empty()) {
        // An empty playlist falls back on the first one. The check keeps an empty first playlist
        // from requesting itself without end.
        if (position != 1) requestSongs(1);
        return;
    }

    library_.Songs[id] = std::move(*songs);
    context_.saves.loadLevelDatabase(position);
    // Without a connection the songs are still stored, but no content is started.
    if (context_.connection.isReachable) startContent(position);
}

void CatalogueLoader::startContent(int position) {
    Downloader& downloader = context_.downloader;
    // Waits for a second song in the first playlist. The flag is set only once that is there, so
    // an earlier call does not use up the single request.
    if (library_.songAt(1, 2) != nullptr && !std::exchange(firstPlaylistRequested_, true))
        downloader.loadOneContent(1);
    // Whichever playlist's songs arrive first decides what the chooser loads.
    if (!context_.chooser.DlBegan) {
        context_.chooser.loadFirstContent(position);
        context_.chooser.DlBegan = true;
    }
    // Compares the id, not the position, so the playlist "1" is meant wherever it is listed.
    const bool firstSongMissing = !library_.LangJustChanged && library_.idAt(position) == firstPlaylistId &&
                                  lacksFirstExcerpt(position);
    if (context_.session.IsCatPopUpDrawn || firstSongMissing) downloader.loadOneContent(position);
}

bool CatalogueLoader::lacksFirstExcerpt(int position) const {
    const Song* song = library_.songAt(position, 1);
    // False also when the song list is not there yet, since there is then no excerpt to ask for.
    return song != nullptr && !kit_.files.exists(documents::excerpt(song->musicId));
}

void CatalogueLoader::DownloadCoverPop() {
    eachPopupCover(library_, [this](const std::string& url, const FileRef& file) { fetch(url, file); });
}

void CatalogueLoader::DestroyCoverPop() const {
    eachPopupCover(library_, [this](const std::string&, const FileRef& file) { kit_.files.remove(file); });
}

void CatalogueLoader::discardCovers() const {
    // Emitted before the files go, so listeners still find them on disk.
    coversDiscarded.emit();
    for (int position = 1; position <= library_.playlistCount(); ++position) {
        kit_.files.remove(documents::tileCover(position));
    }
    DestroyCoverPop();
}

void CatalogueLoader::DownloadPreviewCategories(int position) {
    const ListedPlaylist* playlist = library_.playlistAt(position);
    if (playlist == nullptr) return;
    const FileRef file = documents::preview(position);
    // Previews are named by position. After a change of language the old file would play for
    // whatever playlist now stands there.
    if (library_.LangJustChanged) kit_.files.remove(file);

    musicHandlerArray_[position] = kit_.audio.loadStream(file);
    // A preview that opens from disk needs no download; otherwise the reply tries the file again,
    // and the entry stays null if that fails too.
    if (musicHandlerArray_[position]) return;
    fetch(playlist->preview_url, file, [this, position, file](const WebReply&) {
        musicHandlerArray_[position] = kit_.audio.loadStream(file);
    });
}

Sound CatalogueLoader::preview(int position) const {
    const auto found = musicHandlerArray_.find(position);
    // Null both for a position never asked for and for one whose preview did not load.
    return found == musicHandlerArray_.end() ? nullptr : found->second;
}

Sound CatalogueLoader::currRewind() {
    // Loaded on first use and then kept; a load that failed is tried again at the next call.
    if (!rewind_) rewind_ = kit_.audio.loadStream("audio/scratch.wav");
    return rewind_;
}

void CatalogueLoader::fetch(const std::string& url, const FileRef& file, Web::Listener done) {
    kit_.web.request(*this, {.url = url, .saveTo = file}, std::move(done));
}

}  // namespace game::legacy
