/// One tile of the earlier home screen's grid: a cover, a name and a badge.
#pragma once

#include <optional>
#include <string>

#include "engine/core/owner.hpp"
#include "engine/device/file_ref.hpp"
#include "game/screens/home/grid_parts.hpp"

namespace game::legacy {

/// The tile owns the download of its cover.
class PlaylistTile : public Owner {
public:
    PlaylistTile(const Toolkit& kit, const Group& parent, int position, Callback onTap);
    ~PlaylistTile() override;

    /// False when the default cover stands in: there is no file, or it is not a picture.
    bool setCover(const std::optional<FileRef>& file);
    bool hasCover() const { return hasCover_; }
    void setTitle(std::string name);
    void setBadge(Badge badge, int level);

    Task coverDownload;

private:
    const Toolkit& kit_;
    Group group_;
    Object cover_;
    Object title_;
    Object badge_;
    bool hasCover_ = false;
};

}  // namespace game::legacy
