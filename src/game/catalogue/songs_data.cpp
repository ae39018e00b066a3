#include "game/catalogue/songs_data.hpp"

#include <utility>

#include "game/foundation/foundation.hpp"

namespace game {
namespace {

constexpr int filesPerSong = 2;

bool fits(const std::string& answer, const Config& config) {
    const int letters = qlen(withoutSpaces(answer));
    return letters >= 1 && letters <= config.touchboard.tileCount();
}

}  // namespace

std::string coverName(const std::string& folder, const std::string& songId) {
    return folder + "cover_" + songId + ".jpg";
}

std::string excerptName(const std::string& folder, const std::string& songId) {
    return folder + "preview_" + songId + ".mp3";
}

SongsData::SongsData(const Foundation& kit, SongRecord record, int position)
    : SongRecord(std::move(record)), number(position), kit_(kit), fitsTheBoard_(fits(answer, kit.config)) {}

void SongsData::downloadSong(const Owner& owner, const std::string& folder, FetchDone done) {
    downloadCallbacks_.push_back(std::move(done));
    if (downloadCallbacks_.size() > 1) return;

    kit_.log("SONG", fmt::format("Fetching song {}", number));
    downloadIterator_ = 0;
    const auto onAnswer = [song = shared_from_this(), folder](const Fetched&) {
        if (++song->downloadIterator_ == filesPerSong) song->endFetch(folder);
    };
    // The song shipped with the app needs no case of its own: its files are found in the resources.
    kit_.utils.loadFile(owner, coverName(folder, id), coverLink, onAnswer);
    kit_.utils.loadFile(owner, excerptName(folder, id), audioLink, onAnswer);
}

void SongsData::endFetch(const std::string& folder) {
    // The answers are not enough to go by: a refresh may have deleted the first file since it arrived.
    loaded = kit_.utils.findFile(coverName(folder, id)) && kit_.utils.findFile(excerptName(folder, id));
    const bool failed = !loaded;
    for (const FetchDone& done : std::exchange(downloadCallbacks_, {})) done(failed);
}

bool SongsData::refresh(SongRecord record) {
    const bool updated = record.answer != answer;
    SongRecord::operator=(std::move(record));
    fitsTheBoard_ = fits(answer, kit_.config);
    loaded = false;
    return updated;
}

}  // namespace game
