/*
 * Builds a playlist tile that grows into place and can wiggle. The constructor draws it and, given
 * a tap action, adds the badge, which refresh redraws from the category's present state. dance
 * starts a chain of animations that danceCycle repeats until its time is up.
 */
#include "game/screens/home/album_thumbnail.hpp"

#include <utility>

#include "game/catalogue/category.hpp"
#include "game/screens/home/grid_parts.hpp"
#include "game/toolkit/cover.hpp"
#include "game/toolkit/home_frames.hpp"
#include "game/toolkit/ui_kit.hpp"

namespace game {
namespace {

constexpr double startScale = 0.1;
constexpr Millis growTime = 200ms;
constexpr double danceAngle = 20;

}  // namespace

AlbumThumbnail::AlbumThumbnail(const Toolkit& kit, const Group& parent, Point cell, const Category& info,
                               Callback onTap)
    : Owner(kit.scheduler), kit_(kit), info_(info), group_(Group::create(parent, cell)) {
    // Has to be read before onTap is moved from below.
    const bool placeholder = !onTap;
    group_.setName((placeholder ? "placeholder:" : "playlist:") + info.name);

    uiKit::createImage(homeFrame(kit, "lip_categories"), group_);
    const Image thumbImage = createCover(group_, placeholder ? std::nullopt : info.thumbPath,
                                         homeFrame(kit, "jaquette_categories").box(), tileMask);
    createTileTitle(kit, group_, info.name);
    if (!placeholder) {
        thumbImage.onTap(*this, std::move(onTap));
        refresh();
    }

    group_.setScale(startScale);
    animate(group_, {.scale = 1}, {.time = growTime, .easing = Easing::OutQuart});
}

AlbumThumbnail::~AlbumThumbnail() {
    group_.remove();
}

void AlbumThumbnail::refresh() {
    badge_.remove();
    badge_ = createBadge(kit_, group_, badgeOf(info_.state), info_.state.level);
}

void AlbumThumbnail::dance() {
    kit_.log("ALBUM", "Wiggle");
    // One chain at a time: a second would set two animations against each other on the same
    // rotation.
    if (std::exchange(dancing_, true)) return;
    wiggleStart_ = scheduler().now();
    danceCycle();
}

void AlbumThumbnail::danceCycle() {
    const Millis swing = kit_.config.wiggleTransitionTime;
    animate(group_, {.rotation = 0}, swing / 2, [this, swing] {
        // The time is checked only when the tile is upright, so the dance ends level. With a swing
        // of 100 ms and a dance time of 600 ms, the checks come at 50, 300, 550 and 800 ms, and
        // the last one ends it.
        dancing_ = scheduler().now() - wiggleStart_ <= kit_.config.wiggleDanceTime;
        if (!dancing_) return;
        animate(group_, {.rotation = -danceAngle}, swing, [this, swing] {
            animate(group_, {.rotation = danceAngle}, swing, [this] { danceCycle(); });
        });
    });
}

}  // namespace game
