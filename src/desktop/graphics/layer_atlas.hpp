/// Keeps layers of like sizes side by side on shared targets, so that drawing many of them needs no switch
/// of texture, which is what costs most on some drivers.
#pragma once

#include <memory>
#include <vector>

#include "desktop/graphics/sdl_handles.hpp"

namespace desktop {

class LayerAtlas {
public:
    struct Page;

    /// A place on a page, which is free again when its last holder lets go of it.
    class Slot {
    public:
        Slot(std::shared_ptr<Page> page, int index);
        Slot(const Slot&) = delete;
        Slot& operator=(const Slot&) = delete;
        ~Slot();

        /// None once the atlas has let its pages go.
        SDL_Texture* page() const;
        /// In the page's pixels, where a layer may paint. The last column and row must stay transparent.
        const SDL_Rect& room() const { return room_; }
        int pageWidth() const;
        int pageHeight() const;

    private:
        std::shared_ptr<Page> page_;
        int index_;
        SDL_Rect room_;
    };

    LayerAtlas() = default;
    LayerAtlas(const LayerAtlas&) = delete;
    LayerAtlas& operator=(const LayerAtlas&) = delete;
    ~LayerAtlas() { clear(); }

    /// Null when the layer is too large to share a page, or when no page can be made.
    std::shared_ptr<const Slot> reserve(SDL_Renderer* renderer, int width, int height);
    /// Lets go of the pages that nothing is on.
    void sweep();
    /// The slots still held show nothing from then on.
    void clear();

private:
    std::vector<std::shared_ptr<Page>> pages_;
};

}  // namespace desktop
