/// Keeps layers of like sizes side by side in large textures, so that drawing many of them needs no switch
/// of texture, which is what costs most on some drivers.
#pragma once

#include <memory>
#include <vector>

#include "desktop/graphics/sdl_handles.hpp"

namespace desktop {

class LayerAtlas {
public:
    /// A place in a page, which is free again when the last holder lets go of it.
    struct Slot {
        SDL_Texture* page() const;
        /// In the page's pixels: the room that the slot may fill, all of it transparent where unpainted.
        SDL_Rect room;
        int pageSide = 0;

        struct Page;
        std::shared_ptr<Page> owner;
        int index = 0;
        ~Slot();
    };

    LayerAtlas() = default;
    LayerAtlas(const LayerAtlas&) = delete;
    LayerAtlas& operator=(const LayerAtlas&) = delete;
    /// Its pages go, and the slots still held show nothing.
    ~LayerAtlas() { clear(); }

    /// Room for a layer of that size and a transparent border on its right and bottom; null when the layer is
    /// too large to share a page, or when no page can be made.
    std::shared_ptr<const Slot> reserve(SDL_Renderer* renderer, int width, int height);
    void clear();

private:
    std::vector<std::shared_ptr<Slot::Page>> pages_;
};

}  // namespace desktop
