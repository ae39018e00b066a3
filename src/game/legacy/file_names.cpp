/*
 * Builds the file names under which content is stored and found again, so a changed name no longer
 * finds files saved under the old one. Names are keyed by playlist, by position or by song.
 */
#include "game/legacy/file_names.hpp"

#include <fmt/core.h>

namespace game::legacy {
namespace {

constexpr int coversPerPlaylist = 4;

}  // namespace

namespace documents {

FileRef categories() {
    return inDocuments("qcat");
}

FileRef songsList(const std::string& playlistId) {
    return inDocuments("qsong" + playlistId);
}

FileRef levelDatabase(const std::string& playlistId) {
    return inDocuments("quiz_index" + playlistId);
}

FileRef tileCover(int position) {
    return inDocuments(fmt::format("Cover{}.png", position));
}

FileRef popupCover(int position, int cover) {
    // Numbers the covers in one run over all playlists, so that no two share a file: position 1
    // has covers 1 to 4, and cover 3 of position 2 is (2 - 1) * 4 + 3 = 7.
    return inDocuments(fmt::format("coverPop{}.png", (position - 1) * coversPerPlaylist + cover));
}

FileRef pictogram(int position) {
    return inDocuments(fmt::format("Picto{}.png", position));
}

FileRef preview(int position) {
    return inDocuments(fmt::format("Categorie{}_preview.mp3", position));
}

FileRef excerpt(const std::string& musicId) {
    return inDocuments(musicId + ".mp3");
}

FileRef songCover(const std::string& musicId) {
    return inDocuments(musicId + ".jpeg");
}

}  // namespace documents

namespace shipped {

FileRef excerpt(const std::string& musicId) {
    return "rsc/" + musicId + ".mp3";
}

FileRef songCover(const std::string& musicId) {
    return "rsc/" + musicId + ".jpeg";
}

}  // namespace shipped
}  // namespace game::legacy
