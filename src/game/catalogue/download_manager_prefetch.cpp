// How the catalogue keeps ahead of the player: in the background, and at once when a level waits.

#include <algorithm>
#include <utility>

#include "engine/core/scheduler.hpp"
#include "game/catalogue/download_manager.hpp"
#include "game/catalogue/run_steps.hpp"

namespace game {
namespace {

using Prefetch = Category::Prefetch;

constexpr Millis thumbnailDelay = 1ms;
constexpr Millis idlePause = 1s;
constexpr Millis longestBackoff = 60s;
constexpr Millis launchAfterFetch = 100ms;
constexpr Millis launchAfterFailure = 1s;

}  // namespace

// An endless chain, since its step gives true each time. Thumbnails come first, then previews,
// then songs; a later kind is reached when the earlier calls give false without running `next`, so
// `next` runs once per step. While a launch waits, the step only looks again a second later and
// starts nothing beside it.
void DownloadManager::backgroundDownloads() {
    runSteps([this](const Callback& next) {
        if (launchingGame_) {
            after(idlePause, next);
        } else if (!downloadNextThumbnail(next) && !downloadNextPreview(next)) {
            downloadNextSong(next);
        }
        return true;
    });
}

// The iterator moves on before the answer comes, so this pass does not ask again for a thumbnail
// that failed. Emitting through `after` keeps the listeners out of this call even when the
// download answers at once.
bool DownloadManager::downloadNextThumbnail(const Callback& done) {
    Category* playlist = getCategory(catsThumbsIterator_);
    if (!playlist) return false;
    ++catsThumbsIterator_;
    playlist->downloadThumbnail([this, playlist, done] {
        after(thumbnailDelay, [this, playlist] { thumbnailCallback.emit(playlist->id, *playlist); });
        done();
    });
    return true;
}

bool DownloadManager::downloadNextPreview(const Callback& done) {
    Category* playlist = getCategory(catsPreviewIterator_);
    if (!playlist) return false;
    ++catsPreviewIterator_;
    // Unlocked playlists are passed over by answering at once, which `runSteps` turns into another
    // round of its loop rather than a deeper call.
    playlist->state.unlocked ? done() : playlist->downloadPreviewContent(*this, done);
    return true;
}

void DownloadManager::downloadPreviewNow(Category& playlist) {
    playlist.downloadPreviewContent(*this, [] {});
}

// Goes round the playlists with `currentCategory_`. The pause after the last one matters: locked
// and backing-off playlists answer at once, so a round with nothing to fetch would otherwise spin
// without rest.
void DownloadManager::downloadNextSong(const Callback& done) {
    Category* playlist = getCategory(currentCategory_);
    if (!playlist) {
        currentCategory_ = 1;
        after(idlePause, done);
        return;
    }
    if (!playlist->state.unlocked || isBackingOff(*playlist)) {
        ++currentCategory_;
        return done();
    }

    const auto endStep = [this, playlist, done](Prefetch result) {
        endSongStep(*playlist, result);
        done();
    };
    // With no current song at hand, the songs list is read first. A list that was read counts as
    // `Fetched`, which leaves the cursor here for the next step to fetch from it.
    if (playlist->state.finished || playlist->currentSong()) return playlist->downloadOneSong(endStep);
    playlist->readSongsList([endStep](bool read) { endStep(read ? Prefetch::Fetched : Prefetch::Failed); });
}

void DownloadManager::endSongStep(const Category& playlist, Prefetch result) {
    if (result == Prefetch::Failed) {
        Backoff& backoff = backoffs_[playlist.id];
        // A new entry has a pause of zero, so failures in a row give 1, 2, 4, 8, 16, 32 and then
        // 60 seconds, 64 being clamped. Any other result erases the entry and the series starts
        // again.
        backoff.pause = std::clamp(2 * backoff.pause, idlePause, longestBackoff);
        backoff.until = scheduler().now() + backoff.pause;
    } else {
        backoffs_.erase(playlist.id);
    }
    if (result != Prefetch::Fetched) ++currentCategory_;
}

bool DownloadManager::isBackingOff(const Category& playlist) const {
    const auto backoff = backoffs_.find(playlist.id);
    return backoff != backoffs_.end() && scheduler().now() < backoff->second.until;
}

void DownloadManager::startPlaying(const Owner& owner, int position, std::function<void(bool)> done) {
    // Must come before the new launch is stored: a retry left over from the earlier one would
    // otherwise act on the new `launchingGame_`.
    launchSteps_.cancelAll();
    launchingGame_ = Launch{owner.lifetime(), position, std::move(done)};
    loadingPopup_.show();
    tryLaunch();
}

void DownloadManager::stopWaiting() {
    launchSteps_.cancelAll();
    if (std::exchange(launchingGame_, std::nullopt)) loadingPopup_.hide();
}

// One attempt. It asks for the current song afresh each time, as a refresh may have replaced it,
// and comes back through `tryLaunchIn` after a download until the song is `loaded`, is null, or
// the caller is gone.
void DownloadManager::tryLaunch() {
    Category* playlist = getCategory(launchingGame_->position);
    if (!playlist || !launchingGame_->caller.alive()) return endLaunch(false);

    playlist->getCurrentSong(launchSteps_, [this, playlist](const Song& song) {
        if (!song || song->loaded) return endLaunch(song != nullptr);
        playlist->downloadOneSong(launchSteps_.guard([this, playlist, id = song->id](Prefetch result) {
            // A failure is no news once a refresh has dropped the song, or nobody waits for it any more.
            const bool wanted = id == playlist->state.levelID && launchingGame_->caller.alive();
            if (result != Prefetch::Failed || !wanted) return tryLaunchIn(launchAfterFetch);
            noConnexion(launchSteps_.guard([this] { tryLaunchIn(launchAfterFailure); }));
        }));
    });
}

void DownloadManager::tryLaunchIn(Millis delay) {
    launchSteps_.after(delay, [this] { tryLaunch(); });
}

void DownloadManager::endLaunch(bool ready) {
    // Taken out before `done` runs, because `done` may call `startPlaying` again and clearing the
    // field afterwards would wipe that new launch.
    const Launch launch = *std::exchange(launchingGame_, std::nullopt);
    loadingPopup_.hide();
    if (launch.caller.alive()) launch.done(ready);
}

}  // namespace game
