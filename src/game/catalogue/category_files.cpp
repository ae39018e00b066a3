// How a playlist fetches and deletes its pictures and its sound.

#include <utility>

#include "game/catalogue/category.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {
namespace {

constexpr const char* thumbnailFile = "/thumbnail.png";
constexpr const char* iconFile = "/icon.png";
constexpr const char* sampleFile = "/preview.mp3";
// Four covers, the icon and the sample. It must equal the number of fetch calls in
// downloadPreviewContent, or the batch would end early or never.
constexpr int previewFileCount = 6;
constexpr Millis newSampleTimeout = 10s;

}  // namespace

void Category::downloadThumbnail(Callback done) {
    kit_.utils.loadFile(*this, getPath() + thumbnailFile, thumbnail,
                        [this, done = std::move(done)](const Fetched& fetched) {
                            thumbPath = fetched.file;
                            // Set after a failed fetch too; thumbPath tells whether there is a
                            // picture.
                            state.gotThumb = true;
                            done();
                        });
}

void Category::downloadPreviewContent(const Owner& owner, Callback done) {
    previewCallbacks_.emplace_back(owner.guard(std::move(done)));
    // The first request starts the batch; one that comes while it runs just waits in the list.
    if (previewCallbacks_.size() > 1) return;

    struct Batch {
        PreviewPaths paths;
        int downloadedData = 0;
    };
    // The completions share the batch, which keeps alive the paths they write to by reference
    // after this method has returned.
    const auto batch = std::make_shared<Batch>();
    const auto fetch = [&](const std::string& file, const std::string& url, std::optional<FileRef>& path) {
        kit_.utils.loadFile(*this, getPath() + file, url, [this, batch, &path](const Fetched& fetched) {
            path = fetched.file;
            // Failed fetches count too, so a missing file cannot hold the batch up.
            if (++batch->downloadedData < previewFileCount) return;
            previewPaths = batch->paths;
            state.gotPreview = true;
            // The list is emptied before the callbacks run, so that one asking for the preview
            // again starts a new batch instead of joining a finished one.
            for (const Callback& waiting : std::exchange(previewCallbacks_, {})) waiting();
        });
    };
    for (std::size_t i = 0; i < covers.size(); ++i) {
        fetch(fmt::format("/cover_{}.jpg", i + 1), covers.at(i), batch->paths.covers.at(i));
    }
    fetch(iconFile, icon, batch->paths.icon);
    fetch(sampleFile, audioPreview, batch->paths.audio);
}

void Category::downloadData(Callback done) {
    downloadSongsList([this, done = std::move(done)] { downloadThumbnail(done); });
}

void Category::downloadOneSong(std::function<void(Prefetch)> done) {
    if (state.finished) return done(Prefetch::NothingToDo);
    if (!currentSong()) return done(Prefetch::NoSong);

    // Slot 0 is the current song and slot n is queue entry n - 1, so a queue of two gives slots 0
    // to 2.
    for (std::size_t slot = 0; slot <= state.nextLevelIds.size(); ++slot) {
        const auto held = songsData_.find(slot == 0 ? *state.levelID : state.nextLevelIds[slot - 1]);
        if (held == songsData_.end()) return done(Prefetch::NoSong);
        if (held->second->loaded) continue;
        return held->second->downloadSong(*this, musicFolder(), [done = std::move(done)](bool failed) {
            done(failed ? Prefetch::Failed : Prefetch::Fetched);
        });
    }
    // The current song and the queue are loaded by now; old files go only when the queue is full
    // as well.
    if (std::ssize(state.nextLevelIds) < kit_.config.nbCachedSongs) return done(Prefetch::NoSong);
    if (state.level > 1) deleteOldMusic();
    done(Prefetch::NothingToDo);
}

void Category::replacePreview(std::string address) {
    audioPreview = std::move(address);
    const FileRef sample = inDocuments(getPath() + sampleFile);
    kit_.files.remove(sample);
    kit_.utils.downloadFile(*this, audioPreview, newSampleTimeout, sample, [](const Fetched&) {});
    state.gotPreview = false;
    previewPaths.reset();
}

void Category::replaceThumbnail(std::string address) {
    thumbnail = std::move(address);
    kit_.files.remove(inDocuments(getPath() + thumbnailFile));
    state.gotThumb = false;
}

void Category::deleteMusic(const std::string& songId) {
    kit_.files.remove(inDocuments(coverName(musicFolder(), songId)));
    kit_.files.remove(inDocuments(excerptName(musicFolder(), songId)));
    // Makes downloadOneSong fetch the files again if the song stays in the list.
    if (const auto held = songsData_.find(songId); held != songsData_.end()) held->second->loaded = false;
}

// The song solved last keeps its files for the win popup.
void Category::deleteOldMusic() {
    // With a and then b solved and c in play, a loses its files and b keeps them. The remembered
    // id spares later calls the same deletion.
    if (!state.lastLastLevelID || deletedOldMusic_ == state.lastLastLevelID) return;
    deletedOldMusic_ = state.lastLastLevelID;
    deleteMusic(*deletedOldMusic_);
}

void Category::removeMusic(const std::string& songId) {
    // The entry in songsState is left alone, so a solved song that returns to the list is still
    // marked as solved.
    deleteMusic(songId);
    songsData_.erase(songId);
}

}  // namespace game
