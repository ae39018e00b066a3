#include "game/screens/home/album_thumbnail.hpp"

#include <utility>

#include "game/catalogue/category.hpp"
#include "game/screens/home/cover.hpp"
#include "game/toolkit/home_frames.hpp"
#include "game/toolkit/ui_kit.hpp"

namespace game {
namespace {

constexpr double titleSize = 13;
constexpr double startScale = 0.1;
constexpr Millis growTime = 200ms;
constexpr double danceAngle = 20;

const char* badgeFile(const CategoryState& state) {
    if (!state.unlocked) return "images/home_categories/badge_locked_playlist.png";
    if (state.finished) return "images/home_categories/badge_completed_playlist.png";
    return "images/home_categories/badge_inprogress_playlist.png";
}

}  // namespace

AlbumThumbnail::AlbumThumbnail(const Toolkit& kit, const Group& parent, Point cell, const Category& info,
                               Callback onTap)
    : Owner(kit.scheduler), kit_(kit), info_(info), group_(Group::create(parent, cell)) {
    const bool placeholder = !onTap;
    group_.setName((placeholder ? "placeholder:" : "playlist:") + info.name);

    uiKit::createImage(homeFrame(kit, "lip_categories"), group_);
    const Image thumbImage = createCover(group_, placeholder ? std::nullopt : info.thumbPath,
                                         homeFrame(kit, "jaquette_categories").box(), tileMask);
    const LayoutFrame& title = homeFrame(kit, "titre_categories");
    Text::create(group_, {.text = info.name,
                          .x = title.x,
                          .y = title.y,
                          .font = kit.fd.getFont("h"),
                          .fontSize = titleSize,
                          .color = black,
                          .maxWidth = title.number("maxWidth")});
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
    const CategoryState& state = info_.state;
    const LayoutFrame& frame = homeFrame(kit_, "badge_categories");
    badge_.remove();
    badgeTxt_.remove();
    badge_ = Image::create(group_, badgeFile(state), frame.box());
    badge_.setName("badge");
    if (!state.unlocked || state.finished) return;

    badgeTxt_ = Text::create(group_, {.text = std::to_string(state.level),
                                      .x = frame.x + frame.number("x_offset"),
                                      .y = frame.y + frame.number("y_offset"),
                                      .font = kit_.fd.getFont("m"),
                                      .fontSize = frame.number("font_size"),
                                      .maxWidth = frame.number("maxWidth")});
    badgeTxt_.setName("badge_level");
}

void AlbumThumbnail::dance() {
    kit_.log("ALBUM", "Wiggle");
    if (std::exchange(dancing_, true)) return;
    wiggleStart_ = scheduler().now();
    danceCycle();
}

void AlbumThumbnail::danceCycle() {
    const Millis swing = kit_.config.wiggleTransitionTime;
    animate(group_, {.rotation = 0}, swing / 2, [this, swing] {
        dancing_ = scheduler().now() - wiggleStart_ <= kit_.config.wiggleDanceTime;
        if (!dancing_) return;
        animate(group_, {.rotation = -danceAngle}, swing, [this, swing] {
            animate(group_, {.rotation = danceAngle}, swing, [this] { danceCycle(); });
        });
    });
}

}  // namespace game
