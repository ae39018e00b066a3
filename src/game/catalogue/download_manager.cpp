/*
 * Builds the set of playlists, keeps it up to date and owns their saved progress. The work is done
 * in one pass per run: load reads the catalogue and the thumbnails follow. In refresh mode the
 * songs lists of unlocked playlists are then read, a new catalogue is requested and outdated songs
 * lists are replaced. endPass finally tells those who wait. The walks over the songs lists use
 * step methods that handle one playlist, move an iterator on and return false past the end.
 */
#include "game/catalogue/download_manager.hpp"

#include <utility>

#include "engine/core/url.hpp"
#include "engine/device/web.hpp"
#include "game/catalogue/run_steps.hpp"
#include "game/foundation/json_fields.hpp"
#include "game/foundation/saves.hpp"
#include "game/toolkit/no_connexion_alert.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {
namespace {

constexpr std::string_view firstPlaylist = "1";
/// A shorter list is the shipped one, or a service that is out of order.
constexpr std::size_t smallestCatalogue = 2;
constexpr Millis pauseAfterAlert = 3s;

}  // namespace

DownloadManager::DownloadManager(const Toolkit& kit)
    : Owner(kit.scheduler), kit_(kit), loadingPopup_(kit), launchSteps_(kit.scheduler) {
    kit_.files.makeFolder(inDocuments(kit_.config.songs.baseDirectory));

    // Read now, so that a save made before the catalogue pass cannot wipe the file.
    StoredSave progress = readSave(kit_.files, songsFile(kit_.config.songs.saveFile));
    keptAside_ = std::move(progress.keptAside);
    for (const auto& [id, entry] : progress.content.members()) {
        categoriesState_[id] = CategoryState::fromJson(entry);
    }
    // Now that it is kept aside, or the next start would find it again.
    if (keptAside_) saveCategoriesState();
}

// Positions count from 1 in list order. Null past the end is what stops downloadNextCategory and
// refreshNextSongsList.
Category* DownloadManager::getCategory(int position) const {
    if (position < 1 || position > std::ssize(ids_)) return nullptr;
    return findCategory(ids_[static_cast<std::size_t>(position - 1)]);
}

Category* DownloadManager::findCategory(const std::string& id) const {
    const auto found = categories_.find(id);
    return found == categories_.end() ? nullptr : found->second.get();
}

std::optional<int> DownloadManager::getRandomCategory() const {
    std::vector<int> positions;
    for (const auto& [id, playlist] : categories_) {
        if (!playlist->state.unlocked && !playlist->state.finished) positions.push_back(playlist->iterator);
    }
    if (positions.empty()) return std::nullopt;
    return kit_.random.pick(positions);
}

void DownloadManager::resetCategories() {
    for (const auto& [id, playlist] : categories_) playlist->reset();
    currentCategory_ = 1;
}

bool DownloadManager::saveCategoriesState() {
    Json progress = Json::object();
    // Written from the saved entries, not from the playlists, so progress in a playlist that the
    // catalogue does not list now is kept.
    for (const auto& [id, state] : categoriesState_) progress.set(id, state.toJson());
    return kit_.files.writeJson(songsFile(kit_.config.songs.saveFile), progress);
}

void DownloadManager::noConnexion(Callback continuation) {
    alertContinuations_.push_back(std::move(continuation));
    // One alert serves the callers that fail while it is open: three of them bring one alert, and
    // their three continuations run 3 seconds after it is answered.
    if (alertContinuations_.size() > 1) return;
    kit_.dialogs.showAlert(*this, noConnexionAlert(kit_.words), [this](int) {
        for (Callback& waiting : std::exchange(alertContinuations_, {})) {
            after(pauseAfterAlert, std::move(waiting));
        }
    });
}

FileRef DownloadManager::songsFile(const std::string& name) const {
    return inDocuments(kit_.config.songs.baseDirectory + "/" + name);
}

std::string DownloadManager::categoriesUrl() const {
    return urlOf(kit_.config.songs.baseUrl, {"get_categories", kit_.profile.country});
}

void DownloadManager::refresh(const Owner& owner, Callback done) {
    if (pass_ == Pass::Over) return done();
    // Connected before the pass starts, as the pass may end inside the call below.
    passEnded_.connect(owner, std::move(done));
    refresh();
}

void DownloadManager::refresh() {
    // The pass runs once, so a call while it is running or after it does nothing.
    if (pass_ != Pass::NotStarted) return;
    pass_ = Pass::Running;
    loadingPopup_.show();

    // refreshMode_ is tested when this runs, since load may set it. downloadCategories comes first
    // so that the songs are in memory when newer lists are merged into them.
    const auto afterThumbnails = [this] {
        if (!refreshMode_) return endPass();
        downloadCategories([this] { refreshCategoriesList([this] { endPass(); }); });
    };
    load([this, afterThumbnails] {
        runSteps([this](const Callback& next) { return downloadNextThumbnail(next); }, afterThumbnails);
    });
}

void DownloadManager::endPass() {
    // Set before the waiting callbacks run, so one that calls refresh again is answered at once.
    pass_ = Pass::Over;
    backgroundDownloads();
    if (!launchingGame_) loadingPopup_.hide();
    passEnded_.emit();
    passEnded_.clear();
}

void DownloadManager::load(Callback done) {
    // A date in the future, from a clock that was wrong, must not put refreshes off until then.
    const WallTime now = scheduler().wallTime();
    const WallTime last = kit_.profile.lastCategoryRefresh;
    // With a refresh time of 24 hours, a last refresh 23 hours ago lets the cached list stand,
    // while one 25 hours ago or an hour ahead brings a refresh.
    if (last < now - kit_.config.categoryRefreshTime || last > now) enterRefreshMode();

    const std::string name = songsFile(kit_.config.songs.catsFile).name;
    kit_.utils.loadFile(*this, name, categoriesUrl(), [this, name, done](const Fetched& list) {
        if (!list.file) return noConnexion([this, done] { load(done); });

        auto records = readCategoryRecords(kit_.files.readJson(*list.file), kit_.profile.lang, kit_.log);
        // A short list is still used for now; refresh mode asks the service for a newer one later
        // in the pass.
        if (records.size() < smallestCatalogue) enterRefreshMode();
        // The shipped playlist is still there to play when the cached list is damaged.
        if (records.empty())
            records = readCategoryRecords(kit_.files.readJson(name), kit_.profile.lang, kit_.log);
        addCategories(records);
        done();
    });
}

void DownloadManager::enterRefreshMode() {
    refreshMode_ = true;
    kit_.profile.lastCategoryRefresh = scheduler().wallTime();
}

void DownloadManager::addCategories(const std::vector<CategoryRecord>& records) {
    for (const CategoryRecord& record : records) {
        // The list from load and the one from the service both pass through here, so a known
        // playlist is updated in place and keeps its position.
        if (Category* known = findCategory(record.id)) {
            refreshCategory(*known, record);
        } else {
            addCategory(record);
        }
    }
}

void DownloadManager::addCategory(const CategoryRecord& record) {
    // A playlist for another country gets neither a position nor a progress entry.
    if (record.availableIn != "all" && record.availableIn != kit_.profile.country) return;
    ids_.push_back(record.id);
    // Category keeps a reference to this entry, so it must stay in the map as long as the playlist
    // exists.
    CategoryState& state = categoriesState_[record.id];
    if (record.id == firstPlaylist) state.unlocked = true;
    categories_[record.id] =
        std::make_unique<Category>(kit_, record, static_cast<int>(ids_.size()), state,
                                   [this](Callback continuation) { noConnexion(std::move(continuation)); });
}

void DownloadManager::refreshCategory(Category& playlist, const CategoryRecord& record) {
    playlist.newVersion = record.version;
    playlist.name = record.name;
    playlist.price = record.price;
    if (record.thumbnail != playlist.thumbnail) {
        playlist.replaceThumbnail(record.thumbnail);
        // Back to the first position, so that a walk already past this playlist can reach it
        // again.
        catsThumbsIterator_ = 1;
    }
    if (record.audioPreview != playlist.audioPreview) {
        playlist.replacePreview(record.audioPreview);
        catsPreviewIterator_ = 1;
    }
}

void DownloadManager::downloadCategories(Callback done) {
    runSteps([this](const Callback& next) { return downloadNextCategory(next); }, std::move(done));
}

bool DownloadManager::downloadNextCategory(const Callback& done) {
    Category* playlist = getCategory(catsLoadingIterator_);
    if (!playlist) return false;
    // Moved on before the download starts, as `done` may run inside the call and take the next
    // step.
    ++catsLoadingIterator_;
    playlist->state.unlocked ? playlist->downloadSongsList(done) : done();
    return true;
}

void DownloadManager::refreshCategoriesList(Callback done) {
    kit_.web.request(*this, {.url = categoriesUrl()}, [this, done = std::move(done)](const WebReply& reply) {
        // A failed request raises no alert; the pass ends with the playlists it has.
        if (reply.isError) return done();
        receiveCategories(parseOrNull(reply.body));
        refreshSongsList(done);
    });
}

void DownloadManager::receiveCategories(const Json& reply) {
    const Json& list = reply["categories"];
    const auto records = readCategoryRecords(list, kit_.profile.lang, kit_.log);
    // A list that is too short is not written, so the cached catalogue survives it.
    if (records.size() < smallestCatalogue) return;
    kit_.files.writeJson(songsFile(kit_.config.songs.catsFile), list);
    addCategories(records);
}

void DownloadManager::refreshSongsList(Callback done) {
    runSteps([this](const Callback& next) { return refreshNextSongsList(next); },
             [this, done = std::move(done)] {
                 // The versions taken over by endTurn are saved once, after the last playlist.
                 saveCategoriesState();
                 done();
             });
}

bool DownloadManager::refreshNextSongsList(const Callback& done) {
    Category* playlist = getCategory(songsListIterator_);
    if (!playlist) return false;
    ++songsListIterator_;

    const auto endTurn = [playlist, done](Category::Refresh result) {
        // After a failure the version stays behind, so that the next refresh tries again.
        if (result == Category::Refresh::Done) playlist->state.remoteVersion = playlist->newVersion;
        done();
    };
    // Version 3 listed against 2 on disk brings a request. After loadSongsList has removed a
    // damaged list the stored version is 0, so a listed version above 0 brings one too.
    if (playlist->state.unlocked && playlist->newVersion > playlist->state.remoteVersion) {
        playlist->refreshSongsList(endTurn);
    } else {
        endTurn(Category::Refresh::Done);
    }
    return true;
}

}  // namespace game
