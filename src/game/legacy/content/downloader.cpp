/*
 * Tops up a playlist's excerpts step by step: loadOneContent picks the first song that still needs
 * one, download requests it, onArrived has the file checked, and onEnded weighs the count on the
 * device against the player's level to decide whether to go round again. The library's records
 * tell what is present and played, while underWay_ holds the requests still running. The loading
 * panel is opened either by CountUsableContents before a request or by onProgress during one; in
 * the second case isFirstPassage_ is false and the next finished download closes the panel and
 * ends the round.
 */
#include "game/legacy/content/downloader.hpp"

#include <algorithm>
#include <cmath>

#include "engine/device/web.hpp"
#include "game/legacy/coins.hpp"
#include "game/legacy/common/loader_popup.hpp"
#include "game/legacy/common/offline_alert.hpp"
#include "game/legacy/file_names.hpp"
#include "game/legacy/state.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game::legacy {
namespace {

constexpr int songsAhead = 3;
/// Anything up to this size is an error page or a stump rather than an excerpt.
constexpr std::uintmax_t largestBrokenExcerpt = 100000;
constexpr int attemptsPerExcerpt = 2;
/// The counter doubles at each step, and the fill stops growing here.
constexpr double progressCeiling = 1e8;

int countRecords(const LevelDatabase* records, bool (*counts)(const Fiche&)) {
    if (records == nullptr) return 0;
    return static_cast<int>(std::count_if(records->fiche.begin(), records->fiche.end(),
                                          [counts](const auto& entry) { return counts(entry.second); }));
}

void CopyFile(Files& files, const FileRef& source, const FileRef& target) {
    if (const auto content = files.read(source)) files.write(target, *content);
}

}  // namespace

// A counter of 0 gives a full panel, 63 gives 0.63 and 127 already 0.95; from there the steps
// creep up to 0.99, so no positive reading fills the panel.
double panelFill(double progressCounter) {
    if (progressCounter <= 0) return 1;
    if (progressCounter < 100) return progressCounter / 100;
    if (progressCounter < 1e4) return 0.95;
    if (progressCounter < 1e5) return 0.96;
    if (progressCounter < 2e7) return 0.97;
    return progressCounter < progressCeiling ? 0.98 : 0.99;
}

Downloader::Downloader(const Toolkit& kit, const Session& session, Connection& connection, Library& library,
                       Coins& coins, LoaderPopup& loadingPopup)
    : Owner(kit.scheduler),
      kit_(kit),
      session_(session),
      connection_(connection),
      library_(library),
      coins_(coins),
      loadingPopup_(loadingPopup) {}

void Downloader::loadOneContent(int position) {
    const int chosen = chooseOneDownloadable(position);
    currentDLid_[library_.idAt(position)] = chosen;
    if (chosen == 0) {
        // No download is going to close the panel.
        if (library_.songsAt(position) != nullptr && loadingPopup_.isOpen() && underWay_.empty())
            loadingPopup_.disappear();
        return;
    }

    // The chosen song lies beyond the one the panel was last shown for: with 4 saved and 5 chosen,
    // that wait is done. Setting isFirstPassage_ again lets onProgress reopen the panel and
    // onEnded continue the round. A playlist without an entry in SaveLevelId counts as 0.
    const bool waitIsOver = chosen > 1 && chosen > SaveLevelId[position];
    if (waitIsOver && !kit_.currentPopUp.empty() && !kit_.firstLaunch.TUTORIAL_FLAG) {
        progressCounter_ = 0;
        loadingPopup_.disappear();
        isFirstPassage_ = true;
    }
    download(position, chosen, 1);
}

int Downloader::chooseOneDownloadable(int position) {
    const std::vector<Song>* songs = library_.songsAt(position);
    if (songs == nullptr) {
        if (kit_.firstLaunch.TUTORIAL_FLAG) return 0;
        songsListMissing.emit(position);
        kit_.cAlert.pop(kit_.words.getText("no_level"));
        kit_.log.print("No content could be chosen, download aborted");
        return 0;
    }

    int songPosition = 0;
    for (const Song& song : *songs) {
        ++songPosition;
        const Fiche* record = library_.ficheAt(position, song.musicId);
        if (record == nullptr || (!record->rsc && !record->used)) return songPosition;
        if (!record->used && !kit_.files.exists(documents::excerpt(song.musicId)))
            standInForExcerpt(position, song);
    }
    return 0;
}

void Downloader::freeContent(int position, int songPosition) {
    const Song* song = library_.songAt(position, songPosition);
    Fiche* record = song != nullptr ? library_.ficheAt(position, song->musicId) : nullptr;
    if (record == nullptr) return;

    record->used = true;
    // These songs keep `rsc` and their files once played, so UsableFiches goes on counting them
    // while CountUsableContents does not.
    if (songPosition <= LOCAL_STOCKED_CONTENTS) return;
    record->rsc = false;
    kit_.files.remove(documents::excerpt(song->musicId));
    kit_.files.remove(documents::songCover(song->musicId));
}

int Downloader::UsableFiches(int position) const {
    const int count =
        countRecords(library_.recordsAt(position), [](const Fiche& record) { return record.rsc; });
    kit_.log.print(fmt::format("Count  = {}", count));
    return count;
}

// A result of 0 may mean that a download has just been started. The panel is opened before
// loadOneContent because that method closes it again when the list has nothing left to fetch; in
// the reverse order it would stay open.
int Downloader::CountUsableContents(int position) {
    const int count = countRecords(library_.recordsAt(position),
                                   [](const Fiche& record) { return record.rsc && !record.used; });
    if (count > 0 || !connection_.isReachable) return count;

    if (kit_.currentPopUp.empty()) {
        if (session_.currentSceneName == ScreenTag::Menu) {
            loadingPopup_.appearAnimated(SlotPopup::fadeTime);
        } else {
            loadingPopup_.appear();
        }
    }
    loadOneContent(position);
    return 0;
}

int Downloader::currentDLid(int position) const {
    const auto found = currentDLid_.find(library_.idAt(position));
    return found == currentDLid_.end() ? 1 : found->second;
}

bool Downloader::checkFreshFile(int position, int songPosition) {
    const Song* song = library_.songAt(position, songPosition);
    if (song == nullptr) return false;
    const auto size = kit_.files.size(documents::excerpt(song->musicId));
    // A missing file counts as 0 bytes and fails too; 100000 bytes still fail, 100001 pass. A good
    // file clears the flag again.
    connection_.CORRUPTED_CONNECTION = size.value_or(0) <= largestBrokenExcerpt;
    if (connection_.CORRUPTED_CONNECTION) return false;

    // After a reset a song has a record before it has an excerpt, and can be won while that is on its way.
    Fiche& record = library_.db[library_.idAt(position)].fiche[song->musicId];
    // Read before the record is replaced below, or a song already won would come up again as
    // unplayed.
    const bool played = record.used || (position == 1 && playedBefore.contains(song->musicId));
    record = newFiche(*song, songPosition, true);
    record.used = played;
    kit_.log.print(
        fmt::format("A loaded content, whose levelId is [{}] ; and musicId is [{}] has been checked !",
                    songPosition, song->musicId));
    return true;
}

// Removing the file doubles as the test, so a second call finds nothing and does not offer the
// gift twice.
void Downloader::TestOldPlayer() {
    if (!kit_.files.remove(inDocuments(kit_.config.questionsFile))) return;
    kit_.dialogs.showAlert(*this, oldPlayerGiftAlert(kit_.words),
                           [this](int) { coins_.AddCredits(oldPlayerGift); });
}

void Downloader::download(int position, int songPosition, int attempt) {
    const Song* song = library_.songAt(position, songPosition);
    // A song already under way is not requested again. The reply takes its id out of the set
    // before anything else, so that a second attempt can enter it and playerWaits can find the set
    // empty.
    if (song == nullptr || !underWay_.insert(song->musicId).second) return;

    const FileRef file = documents::excerpt(song->musicId);
    const auto progressed = [=, this](const WebProgress& progress) {
        onProgress(position, songPosition, progress);
    };
    kit_.web.request(*this, {.url = song->url, .saveTo = file, .onProgress = progressed},
                     [=, this, musicId = song->musicId](const WebReply& reply) {
                         underWay_.erase(musicId);
                         if (reply.isError) return onFailed();
                         onArrived(position, songPosition, attempt);
                     });
    kit_.log.print("BEGAN");
    fetchCover(*song);
    kit_.log.print(fmt::format(" File DL = {} {}", file.name, documents::songCover(song->musicId).name));
}

void Downloader::onArrived(int position, int songPosition, int attempt) {
    kit_.log.print("ENDED");
    if (checkFreshFile(position, songPosition)) {
        onEnded(position);
    } else if (attempt < attemptsPerExcerpt) {
        download(position, songPosition, attempt + 1);
    } else {
        // Asked before the panel closes, since playerWaits needs to find it open.
        const bool awaited = playerWaits();
        loadingPopup_.disappear();
        if (awaited) tellOffline(kit_);
    }
}

// Unlike a file that arrives too small, a failed request is not repeated here. Its record stays as
// it was, so a later loadOneContent can choose the song again.
void Downloader::onFailed() {
    if (!playerWaits()) return;
    loadingPopup_.disappear();
    tellOffline(kit_);
}

bool Downloader::playerWaits() const {
    // On the game screen the panel holds the popup slot, which the record and the back button wait for,
    // and nothing else would close it.
    return session_.currentSceneName == ScreenTag::Game && loadingPopup_.isOpen() && underWay_.empty();
}

// The playlist's preview music takes the place of the absent excerpt. If the preview cannot be
// read, nothing is written and the next search tries again.
void Downloader::standInForExcerpt(int position, const Song& song) {
    CopyFile(kit_.files, documents::preview(position), documents::excerpt(song.musicId));
    fetchCover(song);
}

void Downloader::fetchCover(const Song& song) {
    kit_.web.request(*this, {.url = song.cover, .saveTo = documents::songCover(song.musicId)});
}

void Downloader::onProgress(int position, int songPosition, const WebProgress& progress) {
    if (!kit_.currentPopUp.empty()) return;

    const auto level = kit_.firstLaunch.level.find(position);
    const bool awaited = level != kit_.firstLaunch.level.end() && level->second == songPosition;
    // The panel opens only for the song of the player's current level, and SaveLevelId keeps it
    // from opening a second time for the same one.
    if (awaited && isFirstPassage_ && songPosition != SaveLevelId[position]) {
        isFirstPassage_ = false;
        SaveLevelId[position] = songPosition;
        loadingPopup_.appear();
    }

    const double share = progress.bytesExpected > 0 ? static_cast<double>(progress.bytesTransferred) /
                                                          static_cast<double>(progress.bytesExpected)
                                                    : 0;
    // With a steady share of 0.3 the counter runs 0, 1, 3, 7, 15, 31, 63, 127, so the fill follows
    // the number of reports rather than the bytes. While the size is unknown the share is 0, and a
    // counter at 0 stays there.
    progressCounter_ = std::min(progressCounter_ + std::ceil(progressCounter_ + share), progressCeiling);
    loadingPopup_.setMaskPos(panelFill(progressCounter_) * loadingPopup_.fillHeight());
}

void Downloader::onEnded(int position) {
    const int onDevice = UsableFiches(position);
    if (!isFirstPassage_) return loadingPopup_.disappear();

    // At level 5 of 30 songs 8 are wanted; at level 28 the list's length caps it at 30. The list
    // must exist here, and onArrived calls this only after checkFreshFile has found the song.
    const int wanted = std::min(library_.levelAt(position) + songsAhead,
                                static_cast<int>(library_.songsAt(position)->size()));
    if (onDevice >= wanted) {
        kit_.log.print("Disappear 00");
        loadingPopup_.disappear();
        TestOldPlayer();
    } else if (session_.IsCatPopUpDrawn || position == kit_.firstLaunch.LAST_CATEGORY_PLAYED) {
        loadOneContent(position);
    } else if (loadingPopup_.isOpen() && underWay_.empty()) {
        loadingPopup_.disappear();
    }
}

}  // namespace game::legacy
