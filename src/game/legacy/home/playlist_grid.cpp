/*
 * Keeps one tile per position, created on first use, and redraws it as the catalogue, covers and
 * connection state come in. Construction shows a first tile at once; DrawCategories then draws the
 * listed playlists and requests the covers that could not be loaded from their files. A finished
 * download goes back through drawTile, so listeners hear tileDrawn again for that position. Taps
 * and failures leave through signals.
 */
#include "game/legacy/home/playlist_grid.hpp"

#include <array>

#include "engine/device/web.hpp"
#include "game/legacy/file_names.hpp"
#include "game/legacy/library.hpp"
#include "game/legacy/state.hpp"
#include "game/toolkit/home_frames.hpp"

namespace game::legacy {
namespace {

constexpr double friction = 0.1;

/// What the tiles are called, from the first on, while there is no catalogue to name them.
constexpr std::array genres{"tophits", "pop", "rnb", "rock", "electronic", "hiphop", "2000s", "90s", "80s"};

// Offline, even an owned or finished playlist gets the locked badge. Locked is tested before
// finished, so a playlist with both flags shows as locked.
Badge badgeOf(const ListedPlaylist& playlist, bool reachable) {
    if (playlist.locked || !reachable) return Badge::Locked;
    return playlist.finished ? Badge::Completed : Badge::InProgress;
}

}  // namespace

PlaylistGrid::PlaylistGrid(const Toolkit& kit, const Connection& connection, Library& library,
                           const Group& view)
    : kit_(kit),
      connection_(connection),
      library_(library),
      scrollView_(createGridView(kit, view, friction)) {
    drawFirstTile();
}

void PlaylistGrid::DrawCategories() {
    // The first playlist is free to play, whatever the catalogue says; this has to come before its
    // badge is drawn.
    if (ListedPlaylist* first = library_.playlistAt(1)) first->locked = false;
    for (int position = 1; position <= library_.listed.value_or(0); ++position) {
        if (library_.playlistAt(position) == nullptr) continue;
        if (drawTile(position)) {
            library_.AllCoverDl = true;
        } else {
            fetchCover(position);
        }
    }

    // Rounds up, so that a part-filled last row can still be scrolled to: with two columns, 7
    // playlists would give (7 + 1) / 2 = 4 rows.
    const int rows = (library_.playlistCount() + gridColumns - 1) / gridColumns;
    scrollView_.setScrollHeight(rows * homeFrame(kit_, "groups_categories").number("ecart_y"));
}

void PlaylistGrid::DrawBadges() {
    // The positions come from the map itself, so tileAt finds existing tiles and adds none during
    // the loop.
    for (const auto& [position, tile] : groupsCategories_) DrawBadgesInFor(position);
}

void PlaylistGrid::DrawPlaceholder(int position) {
    // Position 9 is index 8, the last genre; position 10 is index 9 and gets an empty title. A
    // position of 0 would wrap to a huge index and also get an empty title.
    const auto index = static_cast<std::size_t>(position - 1);
    tileAt(position).setCover(std::nullopt);
    tileAt(position).setTitle(index < genres.size() ? genres[index] : "");
    DrawBadgesInFor(position);
}

PlaylistTile& PlaylistGrid::tileAt(int position) {
    const auto onTap = [this, position] { tapped.emit(position); };
    // An existing tile is returned unchanged and keeps its first tap handler. Map insertions do
    // not move other tiles, so a returned reference holds until removeTiles.
    return groupsCategories_.try_emplace(position, kit_, scrollView_.content(), position, onTap)
        .first->second;
}

void PlaylistGrid::drawFirstTile() {
    // The tutorial needs a playlist to point at before the catalogue is in.
    if (kit_.firstLaunch.TUTORIAL_FLAG && !library_.listed) {
        if (library_.playlistCount() == 0) kit_.firstLaunch.Categories.emplace_back();
        // Replaces the whole entry, so fields not named here return to their defaults. The entry
        // must exist first, hence the line above.
        library_.listedAt(1) = {.id = "1", .name = genres.front(), .is_available = true};
    }
    DrawPlaceholder(1);
    // Follows DrawPlaceholder, which would otherwise put the default cover back.
    tileAt(1).setCover(documents::tileCover(1));
}

bool PlaylistGrid::drawTile(int position) {
    const bool hasCover = tileAt(position).setCover(documents::tileCover(position));
    tileAt(position).setTitle(library_.listedAt(position).name);
    DrawBadgesInFor(position);
    tileDrawn.emit(position);
    return hasCover;
}

bool PlaylistGrid::allCoversShown() const {
    // A listed position without a tile counts as missing its cover. With no catalogue there is
    // nothing to miss, and the answer is true.
    for (int position = 1; position <= library_.listed.value_or(0); ++position) {
        const auto tile = groupsCategories_.find(position);
        if (tile == groupsCategories_.end() || !tile->second.hasCover()) return false;
    }
    return true;
}

void PlaylistGrid::fetchCover(int position) {
    PlaylistTile& tile = tileAt(position);
    // DrawCategories may run again while a cover is on its way; this keeps it from being requested
    // twice.
    if (tile.coverDownload.pending()) return;

    const FileRef file = documents::tileCover(position);
    tile.coverDownload =
        kit_.web.request(tile, {.url = library_.listedAt(position).placeholder, .saveTo = file},
                         [this, position, file](const WebReply& reply) {
                             // Behind a sign-in page the download succeeds, and is no picture.
                             if (reply.isError || !tileAt(position).setCover(file)) {
                                 coverFailed.emit();
                                 return;
                             }
                             drawTile(position);
                             if (allCoversShown()) library_.AllCoverDl = true;
                         });
}

void PlaylistGrid::DrawBadgesInFor(int position) {
    if (const ListedPlaylist* playlist = library_.playlistAt(position)) {
        tileAt(position).setBadge(badgeOf(*playlist, connection_.isReachable), library_.levelAt(position));
    }
}

}  // namespace game::legacy
