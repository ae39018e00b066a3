#include "desktop/graphics/layer_atlas.hpp"

#include <algorithm>

#include "desktop/graphics/sdl_picture.hpp"

namespace desktop {

namespace {

constexpr int pagePixels = 1024;
/// Sizes are rounded up to this, so that layers of nearly one size share a page.
constexpr int sizeStep = 32;
constexpr int largestShared = pagePixels / 2;

int rounded(int side) {
    return (side + sizeStep - 1) / sizeStep * sizeStep;
}

}  // namespace

/// A page holds slots of one size only, in rows.
struct LayerAtlas::Slot::Page {
    SdlHandle<SDL_Texture> texture;
    int width = 0;
    int height = 0;
    int slots = 0;
    std::vector<int> free;

    SDL_Rect room(int index) const {
        const int perRow = pagePixels / width;
        return {index % perRow * width, index / perRow * height, width, height};
    }
};

SDL_Texture* LayerAtlas::Slot::page() const {
    return owner->texture.get();
}

LayerAtlas::Slot::~Slot() {
    owner->free.push_back(index);
}

std::shared_ptr<const LayerAtlas::Slot> LayerAtlas::reserve(SDL_Renderer* renderer, int width, int height) {
    // One transparent pixel beyond the layer keeps smoothing from taking anything from a neighbour.
    const int slotWidth = rounded(width + 1);
    const int slotHeight = rounded(height + 1);
    if (std::max(slotWidth, slotHeight) > largestShared) return nullptr;

    std::erase_if(pages_, [](const auto& page) {
        return static_cast<int>(page->free.size()) == page->slots && page.use_count() == 1;
    });
    auto page = std::ranges::find_if(pages_, [&](const auto& candidate) {
        return candidate->width == slotWidth && candidate->height == slotHeight && !candidate->free.empty();
    });
    if (page == pages_.end()) {
        auto texture = createTexture(renderer, SDL_TEXTUREACCESS_STATIC, pagePixels, pagePixels);
        if (!texture) return nullptr;
        const int slots = (pagePixels / slotWidth) * (pagePixels / slotHeight);
        auto fresh =
            std::make_shared<Slot::Page>(Slot::Page{std::move(texture), slotWidth, slotHeight, slots, {}});
        for (int index = slots - 1; index >= 0; --index) fresh->free.push_back(index);
        page = pages_.insert(pages_.end(), std::move(fresh));
    }

    auto slot = std::make_shared<Slot>();
    slot->owner = *page;
    slot->index = (*page)->free.back();
    (*page)->free.pop_back();
    slot->room = (*page)->room(slot->index);
    slot->pageSide = pagePixels;
    return slot;
}

void LayerAtlas::clear() {
    for (const auto& page : pages_) page->texture.reset();
    pages_.clear();
}

}  // namespace desktop
