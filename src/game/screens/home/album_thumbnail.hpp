/// One tile of the playlist grid: thumbnail, name and a badge that tells how far the player has come.
#pragma once

#include "engine/display/image.hpp"
#include "engine/display/text.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

class Category;
struct Toolkit;

class AlbumThumbnail : private Owner {
public:
    /// Without a tap action it is a placeholder: the default cover, and no badge.
    AlbumThumbnail(const Toolkit& kit, const Group& parent, Point cell, const Category& info,
                   Callback onTap = {});
    ~AlbumThumbnail() override;

    /// Draws the badge again.
    void refresh();
    void dance();

private:
    void danceCycle();

    const Toolkit& kit_;
    const Category& info_;
    Group group_;
    Group badge_;
    bool dancing_ = false;
    Millis wiggleStart_{};
};

}  // namespace game
