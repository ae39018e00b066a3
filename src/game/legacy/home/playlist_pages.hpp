/// The pages of the playlist popup, side by side: each playlist's four covers, its name and its pictogram.
#pragma once

#include <set>

#include "engine/core/owner.hpp"
#include "engine/device/web.hpp"
#include "engine/display/text.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
class LayoutFrame;
struct Toolkit;
}  // namespace game

namespace game::legacy {

class Library;

/// The popup offers a locked playlist, or congratulates on a finished one and offers the next.
enum class PopupForm { Buy, End };

/// A page is named by its playlist's position. Pictures that arrive after the pages have ended are dropped.
class PlaylistPages : private Owner {
public:
    PlaylistPages(const Toolkit& kit, const Library& library, const Group& parent, PopupForm form, int page);

    /// During a turn, the page that is leaving.
    int page() const { return page_; }
    bool has(int page) const;
    bool turning() const { return turn_.pending(); }

    /// To the next page with a `step` of 1 and to the previous one with -1: names slide and covers flip.
    void turn(int step, Millis time, Callback done);

private:
    void drawCaption(int page);
    void drawPictogram(int page, const Text& name);
    Web::Listener IconeCategoryCallback(int page, Point at) const;
    /// Of the page on show and its two neighbours.
    void drawNearbyCovers();
    void drawCovers(int page);
    Web::Listener CoversCategoryPopUpCallback(int page, int cover);
    bool drawCover(int page, int cover);
    void flipCovers(double xScale, Millis time) const;

    const Toolkit& kit_;
    const Library& library_;
    PopupForm form_;
    const LayoutFrame& coverFrame_;
    int page_;
    Group captions_;
    Group covers_;
    std::set<int> pagesWithCovers_;
    Task turn_;
};

}  // namespace game::legacy
