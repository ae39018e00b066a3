#include "desktop/graphics/layer_atlas.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "desktop/graphics/sdl_picture.hpp"

namespace desktop {

namespace {

constexpr int largestPage = 1024;
/// Sizes are rounded up to this, so that layers of nearly one size share a page.
constexpr int sizeStep = 16;
/// Larger layers are few, and gain little from sharing.
constexpr int largestShared = 160;

int rounded(int side) {
    return (side + sizeStep - 1) / sizeStep * sizeStep;
}

}  // namespace

/// A page holds rooms of one size only, in rows.
struct LayerAtlas::Page {
    SdlHandle<SDL_Texture> texture;
    int roomWidth = 0;
    int roomHeight = 0;
    int across = 0;
    int down = 0;
    std::vector<int> free;

    SDL_Rect room(int index) const {
        return {index % across * roomWidth, index / across * roomHeight, roomWidth, roomHeight};
    }
};

LayerAtlas::Slot::Slot(std::shared_ptr<Page> page, int index)
    : page_(std::move(page)), index_(index), room_(page_->room(index)) {}

LayerAtlas::Slot::~Slot() {
    page_->free.push_back(index_);
}

SDL_Texture* LayerAtlas::Slot::page() const {
    return page_->texture.get();
}

int LayerAtlas::Slot::pageWidth() const {
    return page_->across * page_->roomWidth;
}

int LayerAtlas::Slot::pageHeight() const {
    return page_->down * page_->roomHeight;
}

std::shared_ptr<const LayerAtlas::Slot> LayerAtlas::reserve(SDL_Renderer* renderer, int width, int height) {
    // One transparent pixel beyond the layer keeps smoothing from taking anything from a neighbour.
    const int roomWidth = rounded(width + 1);
    const int roomHeight = rounded(height + 1);
    if (std::max(roomWidth, roomHeight) > largestShared) return nullptr;

    const auto ofThisSize = [&](const auto& page) {
        return page->roomWidth == roomWidth && page->roomHeight == roomHeight;
    };
    auto page = std::ranges::find_if(
        pages_, [&](const auto& page) { return ofThisSize(page) && !page->free.empty(); });
    if (page == pages_.end()) {
        // Each new page of a size has room for twice as many, so that a size seldom used takes little memory.
        const auto earlier = std::ranges::count_if(pages_, ofThisSize);
        const int rooms = 1 << std::min<int>(static_cast<int>(earlier), 16);
        const int across = std::min(largestPage / roomWidth,
                                    static_cast<int>(std::ceil(std::sqrt(static_cast<double>(rooms)))));
        const int down = std::min(largestPage / roomHeight, (rooms + across - 1) / across);
        auto texture =
            createTexture(renderer, SDL_TEXTUREACCESS_TARGET, across * roomWidth, down * roomHeight);
        if (!texture) return nullptr;
        auto fresh =
            std::make_shared<Page>(Page{std::move(texture), roomWidth, roomHeight, across, down, {}});
        for (int index = across * down - 1; index >= 0; --index) fresh->free.push_back(index);
        page = pages_.insert(pages_.end(), std::move(fresh));
    }

    const int index = (*page)->free.back();
    (*page)->free.pop_back();
    return std::make_shared<const Slot>(*page, index);
}

void LayerAtlas::sweep() {
    std::erase_if(pages_, [](const auto& page) {
        return std::cmp_equal(page->free.size(), page->across * page->down) && page.use_count() == 1;
    });
}

void LayerAtlas::clear() {
    for (const auto& page : pages_) page->texture.reset();
    pages_.clear();
}

}  // namespace desktop
