/// The catalogue: the playlists on offer, their progress file, and the downloads that keep ahead of the
/// player.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/device/dialogs.hpp"
#include "game/catalogue/category.hpp"
#include "game/toolkit/loading_popup.hpp"

namespace game {

/// A playlist, once listed, keeps its position, its id and its object until the manager goes at the end of
/// the run: a newer list only adds playlists after the others and refreshes those it knows. So a `Category*`
/// or a position may be kept for as long as the manager lives.
class DownloadManager : private Owner {
public:
    /// Throws `UnreadableSave` when the saved progress is there but does not read.
    explicit DownloadManager(const Toolkit& kit);

    /// Where the saved progress was copied, damaged, before this run started it afresh.
    const std::optional<std::string>& keptAside() const { return keptAside_; }

    /// The catalogue pass, behind the loading overlay; the background downloads follow it. There is one in a
    /// run, which later calls only wait for. The cached playlists are listed before the call returns.
    void refresh();
    void refresh(const Owner& owner, Callback done);

    /// Keeps the overlay up until the files of the playlist's current song are on disk, trying for as long as
    /// the owner lasts. `done` may run inside the call; it gets false when the playlist has no song left.
    /// A later call takes this one's place.
    void startPlaying(const Owner& owner, int position, std::function<void(bool ready)> done);
    /// Gives up that wait, if there is one, without an answer.
    void stopWaiting();

    /// The listed playlists, in list order. Positions count from 1.
    const std::vector<std::string>& ids() const { return ids_; }
    /// Null when none is listed there, or under that id.
    Category* getCategory(int position) const;
    Category* findCategory(const std::string& id) const;
    /// The position of any playlist that is neither unlocked nor finished.
    std::optional<int> getRandomCategory() const;

    /// Takes every listed playlist back to its first level.
    void resetCategories();
    bool saveCategoriesState();

    /// The continuation runs a while after the alert is closed. Problems that arise meanwhile share the
    /// alert.
    void noConnexion(Callback continuation);
    void downloadPreviewNow(Category& playlist);

    const LoadingPopup& loadingPopup() const { return loadingPopup_; }

    /// Tells of each playlist whose thumbnail has arrived or failed, in list order and always from the loop.
    /// A playlist may come again.
    Signal<const std::string&, Category&> thumbnailCallback;

private:
    enum class Pass { NotStarted, Running, Over };

    struct Launch {
        Lifetime caller;
        int position = 0;
        std::function<void(bool)> done;
    };

    /// When the song pass may next ask for a playlist whose downloads fail.
    struct Backoff {
        Millis pause{};
        Millis until{};
    };

    FileRef songsFile(const std::string& name) const;
    std::string categoriesUrl() const;

    void load(Callback done);
    void enterRefreshMode();
    void addCategories(const std::vector<CategoryRecord>& records);
    void addCategory(const CategoryRecord& record);
    void downloadCategories(Callback done);
    void refreshCategoriesList(Callback done);
    void receiveCategories(const Json& reply);
    void refreshCategory(Category& playlist, const CategoryRecord& record);
    void refreshSongsList(Callback done);
    void endPass();

    /// These four give false, and do not run `done`, once their pass is complete.
    bool downloadNextCategory(const Callback& done);
    bool refreshNextSongsList(const Callback& done);
    bool downloadNextThumbnail(const Callback& done);
    bool downloadNextPreview(const Callback& done);

    void backgroundDownloads();
    void downloadNextSong(const Callback& done);
    void endSongStep(const Category& playlist, Category::Prefetch result);
    bool isBackingOff(const Category& playlist) const;

    void tryLaunch();
    void tryLaunchIn(Millis delay);
    void endLaunch(bool ready);

    const Toolkit& kit_;
    LoadingPopup loadingPopup_;
    /// The playlists refer to their entries. Those of playlists that are not listed are written back.
    std::map<std::string, CategoryState> categoriesState_;
    std::optional<std::string> keptAside_;
    /// These two are only added to, as the class promises.
    std::map<std::string, std::unique_ptr<Category>> categories_;
    std::vector<std::string> ids_;

    Pass pass_ = Pass::NotStarted;
    Signal<> passEnded_;
    bool refreshMode_ = false;
    int catsLoadingIterator_ = 1;
    int catsThumbsIterator_ = 1;
    int catsPreviewIterator_ = 1;
    int songsListIterator_ = 1;
    int currentCategory_ = 1;
    std::map<std::string, Backoff> backoffs_;

    std::optional<Launch> launchingGame_;
    Owner launchSteps_;
    std::vector<Callback> alertContinuations_;
};

}  // namespace game
