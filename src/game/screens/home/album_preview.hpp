/// The unlock popup's card: four covers of a playlist, with its name and icon.
#pragma once

#include <vector>

#include "engine/display/group.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

class Category;
struct PreviewPaths;
struct Toolkit;

enum class PageDirection { Previous = -1, Next = 1 };

/// How one card gives way to another: they slide when swiped, and fold otherwise.
struct PageTurn {
    PageDirection direction = PageDirection::Next;
    bool swiped = false;
};

class AlbumPreview : private Owner {
public:
    AlbumPreview(const Toolkit& kit, const Group& parent);
    ~AlbumPreview() override;

    /// Fetches what is missing of the playlist's preview first. `ready` runs once the card has come in.
    void create(Category& playlist, PageTurn turn, Callback ready);
    /// The card leaves the screen. One that had not come in yet never does.
    void destroy(PageTurn turn, Callback done = {});

    /// At rest, its x is 0.
    const Group& group() const { return group_; }

private:
    void drawCovers(const PreviewPaths& paths);
    void drawName(const Category& playlist, const PreviewPaths& paths);
    double travel(PageDirection direction) const;

    void appear(PageDirection direction, Callback done);
    void disappear(PageDirection direction, Callback done);
    void swipeAppear(PageDirection direction, Callback done);
    void swipeDisappear(PageDirection direction, Callback done);

    const Toolkit& kit_;
    Group group_;
    std::vector<Object> covers_;
    Group caption_;  ///< The name and the icon.
};

}  // namespace game
