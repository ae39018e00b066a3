/*
 * Fills the grid with a placeholder for each listed playlist, then puts in the real tiles as their
 * thumbnails arrive. Real tiles take the cells in order of arrival, so the number of `albums_` is
 * the next free cell and need not match the playlist's place in the catalogue.
 */
#include "game/screens/home/categories_list.hpp"

#include <utility>

#include "game/catalogue/download_manager.hpp"
#include "game/screens/home/grid_parts.hpp"
#include "game/toolkit/home_frames.hpp"
#include "game/toolkit/wiggle.hpp"

namespace game {
namespace {

constexpr double emptyScrollHeight = 50;

}  // namespace

CategoriesList::CategoriesList(const Toolkit& kit, DownloadManager& downloadManager, const Group& group,
                               TapAction onTap)
    : Owner(kit.scheduler), kit_(kit), onTap_(std::move(onTap)), scrollview_(createGridView(kit, group)) {
    scrollview_.setScrollHeight(emptyScrollHeight);
    kit.wiggle(*this, [this] { wiggle(); });
    // Connected before the pass starts, so that no early thumbnail is missed.
    downloadManager.thumbnailCallback.connect(
        *this, [this](const std::string&, Category& playlist) { insertCategory(playlist); });
    // The pass may bring new songs for a playlist whose tile already says that it is finished.
    downloadManager.refresh(*this, [this] { refresh(); });

    // Cells count from 0 and catalogue positions from 1.
    for (int cell = 0; const Category* playlist = downloadManager.getCategory(cell + 1); ++cell) {
        placeholders_.try_emplace(cell, kit, scrollview_.content(), getPosition(cell), *playlist);
    }
}

void CategoriesList::refresh() {
    for (auto& [id, album] : albums_) album.refresh();
}

void CategoriesList::wiggle() {
    for (auto& [id, album] : albums_) album.dance();
}

Point CategoriesList::getPosition(int cell) const {
    return cellPosition(kit_, cell);
}

void CategoriesList::insertCategory(Category& playlist) {
    // A repeated thumbnail must not take a second cell.
    if (albums_.contains(playlist.id)) return;
    const int cell = static_cast<int>(albums_.size());
    albums_.try_emplace(playlist.id, kit_, scrollview_.content(), getPosition(cell), playlist,
                        [this, &playlist] { onTap_(playlist); });
    placeholders_.erase(cell);

    const LayoutFrame& grid = homeFrame(kit_, "groups_categories");
    // Cell 7 lies in the third row, 7 / 3 + 1 = 3. With rows 100 apart and a grid y of 60, the
    // height becomes 330.
    const int rows = cell / gridColumns + 1;
    scrollview_.setScrollHeight(rows * grid.number("ecart_y") + grid.y / 2);
}

}  // namespace game
