/*
 * Builds a tile as one group in its grid cell, then replaces the cover, title or badge whenever a
 * setter is called, removing the old object before the new one is created.
 */
#include "game/legacy/home/playlist_tile.hpp"

#include <utility>

#include "game/toolkit/cover.hpp"
#include "game/toolkit/home_frames.hpp"
#include "game/toolkit/ui_kit.hpp"

namespace game::legacy {

// Positions count from 1 and cells from 0, so position 1 takes cell 0.
PlaylistTile::PlaylistTile(const Toolkit& kit, const Group& parent, int position, Callback onTap)
    : Owner(kit.scheduler), kit_(kit), group_(Group::create(parent, cellPosition(kit, position - 1))) {
    group_.setName(fmt::format("tile{}", position));
    group_.onTap(*this, std::move(onTap));
    uiKit::createImage(homeFrame(kit, "lip_categories"), group_);
}

PlaylistTile::~PlaylistTile() {
    group_.remove();
}

bool PlaylistTile::setCover(const std::optional<FileRef>& file) {
    cover_.remove();
    cover_ = createCover(group_, file, homeFrame(kit_, "jaquette_categories").box(), tileMask);
    badge_.toFront();
    // The cover shown may be another than the one asked for, so the file in use decides.
    hasCover_ = Image::from(cover_).file() == file;
    return hasCover_;
}

void PlaylistTile::setTitle(std::string name) {
    title_.remove();
    title_ = createTileTitle(kit_, group_, std::move(name));
}

void PlaylistTile::setBadge(Badge badge, int level) {
    badge_.remove();
    badge_ = createBadge(kit_, group_, badge, level);
}

}  // namespace game::legacy
