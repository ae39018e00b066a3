/// The earlier home screen's scrolling grid, with a tile for each playlist.
#pragma once

#include <map>

#include "engine/core/signal.hpp"
#include "game/legacy/home/playlist_tile.hpp"

namespace game::legacy {

class Library;
struct Connection;

/// Playlists are named by position.
class PlaylistGrid {
public:
    /// Until the catalogue has been read there is only the first tile.
    PlaylistGrid(const Toolkit& kit, const Connection& connection, Library& library, const Group& view);

    /// Draws every listed playlist, and fetches the covers that are missing.
    void DrawCategories();
    void DrawBadges();
    /// A tile with the default cover and the name of a genre.
    void DrawPlaceholder(int position);
    void removeTiles() { groupsCategories_.clear(); }

    Signal<int> tapped;
    /// The tile has been drawn, or has got its cover.
    Signal<int> tileDrawn;
    Signal<> coverFailed;

private:
    PlaylistTile& tileAt(int position);
    void drawFirstTile();
    /// Says whether the tile has its own cover.
    bool drawTile(int position);
    bool allCoversShown() const;
    void fetchCover(int position);
    void DrawBadgesInFor(int position);

    const Toolkit& kit_;
    const Connection& connection_;
    Library& library_;
    ScrollView scrollView_;
    std::map<int, PlaylistTile> groupsCategories_;
};

}  // namespace game::legacy
