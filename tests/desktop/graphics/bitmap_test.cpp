/*
 * Fills surfaces of two pixels with raw bytes, converts them with toBitmap and compares the
 * resulting 32-bit pixels.
 */
#include "desktop/graphics/bitmap.hpp"

#include <gtest/gtest.h>

namespace desktop {
namespace {

Uint32 pixelAt(const SDL_Surface& bitmap, int x) {
    // Reads from the first row only, and expects four bytes a pixel.
    return static_cast<const Uint32*>(bitmap.pixels)[x];
}

/// Two pixels of each layout that images decode into: a colour and one that is see-through or keyed out.
TEST(Bitmaps, FromEachDecodedLayoutArePremultipliedAndKeepTheirTransparency) {
    struct Case {
        Uint32 layout;
        bool keyed;
        std::vector<Uint8> bytes;
        Uint32 first;
        Uint32 second;
    };
    // Results are written as alpha, red, green, blue. White with alpha 128 becomes 255 * 128 / 255
    // = 128 in each colour, hence 0x80808080. RGB24 has no alpha and comes out opaque, unless the
    // colour is the key, which gives 0.
    const Case cases[] = {
        {SDL_PIXELFORMAT_ABGR8888, false, {255, 128, 0, 255, 255, 255, 255, 128}, 0xffff8000, 0x80808080},
        {SDL_PIXELFORMAT_RGB24, false, {255, 128, 0, 1, 2, 3}, 0xffff8000, 0xff010203},
        {SDL_PIXELFORMAT_RGB24, true, {255, 128, 0, 1, 2, 3}, 0xffff8000, 0},
    };
    for (const auto& [layout, keyed, bytes, first, second] : cases) {
        SCOPED_TRACE(SDL_GetPixelFormatName(layout));
        SdlHandle<SDL_Surface> decoded(SDL_CreateRGBSurfaceWithFormat(0, 2, 1, 32, layout));
        ASSERT_TRUE(decoded);
        // Both pixels lie in one row, so padding at the end of a row does not matter.
        std::copy(bytes.begin(), bytes.end(), static_cast<Uint8*>(decoded->pixels));
        if (keyed) SDL_SetColorKey(decoded.get(), SDL_TRUE, SDL_MapRGB(decoded->format, 1, 2, 3));

        const Bitmap bitmap = toBitmap(std::move(decoded));
        ASSERT_TRUE(bitmap);
        EXPECT_EQ(bitmap->format->format, bitmapFormat);
        EXPECT_EQ(pixelAt(*bitmap, 0), first);
        EXPECT_EQ(pixelAt(*bitmap, 1), second);
    }
}

}  // namespace
}  // namespace desktop
