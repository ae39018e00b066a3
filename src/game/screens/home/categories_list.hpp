/// The scrolling grid of playlists. Building it starts the catalogue pass.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/widgets/scroll_view.hpp"
#include "game/screens/home/album_thumbnail.hpp"

namespace game {

class DownloadManager;

class CategoriesList : private Owner {
public:
    using TapAction = std::function<void(Category&)>;

    CategoriesList(const Toolkit& kit, DownloadManager& downloadManager, const Group& group, TapAction onTap);

    /// Draws every badge again.
    void refresh();
    void wiggle();

    /// Of a cell, counted from 0, within the scroll view.
    Point getPosition(int cell) const;

private:
    void insertCategory(Category& playlist);

    const Toolkit& kit_;
    TapAction onTap_;
    ScrollView scrollview_;
    std::map<int, AlbumThumbnail> placeholders_;    ///< By cell.
    std::map<std::string, AlbumThumbnail> albums_;  ///< By playlist id.
};

}  // namespace game
