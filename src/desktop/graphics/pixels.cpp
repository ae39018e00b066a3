/*
 * Turns packed pixels into colours, or the whole frame into a PNG.
 */
#include "desktop/graphics/pixels.hpp"

#include <SDL_image.h>

#include "desktop/graphics/sdl_handles.hpp"

namespace desktop {

engine::Color Pixels::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return engine::transparent;
    // Alpha is the top byte: 0x80ff0000 gives red 1 and alpha 128/255.
    const std::uint32_t pixel = argb[static_cast<std::size_t>(y) * width + x];
    const auto channel = [pixel](int shift) { return ((pixel >> shift) & 0xff) / 255.0; };
    return {channel(16), channel(8), channel(0), channel(24)};
}

bool Pixels::savePng(const std::string& path) const {
    // The surface wants writable pixels and does not own them, so this copy must outlive it.
    auto copy = argb;
    const SdlHandle<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        copy.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace desktop
