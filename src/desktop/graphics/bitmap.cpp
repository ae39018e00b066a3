/*
 * Turns decoded surfaces into premultiplied 32-bit bitmaps, and shrinks, blurs or makes masks of
 * them. Surfaces come in through toBitmap, which tries one quick pass for the usual decoder
 * layouts and falls back on SDL's conversion. Code that reads through rowOf takes pixels as
 * Uint32, so it needs a surface already in that form. A failed allocation travels on as a null
 * bitmap, which blurred and toBitmap pass to their caller.
 */
#include "desktop/graphics/bitmap.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

namespace desktop {

namespace {

constexpr Uint32 alphaBits = 0xff000000;

Uint32* rowOf(const SDL_Surface& bitmap, int y) {
    // The pitch counts bytes and may include padding, so rows are found by pitch / 4 and not by
    // width: with a pitch of 400, row 2 starts 200 pixels in.
    return static_cast<Uint32*>(bitmap.pixels) + static_cast<std::ptrdiff_t>(y) * bitmap.pitch / 4;
}

std::vector<float> gaussianWeights(double sigma) {
    // Beyond 2.5 sigma the curve is nearly flat at zero. Sigma 3 gives a radius of 8, so 17
    // weights; the count is always odd, with the peak in the middle.
    const int radius = static_cast<int>(std::ceil(2.5 * sigma));
    std::vector<float> weights;
    for (int i = -radius; i <= radius; ++i) {
        weights.push_back(static_cast<float>(std::exp(-i * i / (2 * sigma * sigma))));
    }
    // Dividing by the total makes the weights add up to 1, so a blur keeps the overall brightness.
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0F);
    for (float& weight : weights) weight /= total;
    return weights;
}

/// Blurs along the rows and swaps rows with columns, so that doing it twice blurs both ways.
Bitmap blurredAndTransposed(const SDL_Surface& bitmap, const std::vector<float>& weights) {
    Bitmap result = blankBitmap(bitmap.h, bitmap.w);
    if (!result) return nullptr;
    const int radius = static_cast<int>(weights.size()) / 2;
    for (int y = 0; y < bitmap.h; ++y) {
        const Uint32* row = rowOf(bitmap, y);
        for (int x = 0; x < bitmap.w; ++x) {
            float sums[4] = {};
            for (int i = -radius; i <= radius; ++i) {
                // Past either end the edge pixel is repeated, so borders do not fade towards
                // transparent black.
                const Uint32 pixel = row[std::clamp(x + i, 0, bitmap.w - 1)];
                const float weight = weights[i + radius];
                for (int c = 0; c < 4; ++c) sums[c] += weight * static_cast<float>((pixel >> (8 * c)) & 0xff);
            }
            Uint32 pixel = 0;
            // As the weights add up to 1, a sum stays within 0 to 255 once rounded and cannot
            // spill into the next channel.
            for (int c = 0; c < 4; ++c) pixel |= static_cast<Uint32>(std::lround(sums[c])) << (8 * c);
            rowOf(*result, x)[y] = pixel;
        }
    }
    return result;
}

}  // namespace

Bitmap blankBitmap(int width, int height) {
    return Bitmap(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, bitmapFormat));
}

namespace {

Uint32 premultipliedPixel(Uint32 red, Uint32 green, Uint32 blue, Uint32 alpha) {
    // Full alpha would leave the colours unchanged, so the divisions are skipped. Otherwise they
    // round down: red 200 at alpha 128 becomes 25600 / 255 = 100.
    if (alpha != 0xff) {
        red = red * alpha / 0xff;
        green = green * alpha / 0xff;
        blue = blue * alpha / 0xff;
    }
    return alpha << 24 | red << 16 | green << 8 | blue;
}

/// In one pass from the layouts that PNG and JPEG files decode into, where converting and premultiplying take
/// SDL two slow ones.
Bitmap fromDecoderLayout(SDL_Surface& surface) {
    const Uint32 layout = surface.format->format;
    // A colour key makes one colour transparent, which SDL's conversion knows.
    if ((layout != SDL_PIXELFORMAT_ABGR8888 && layout != SDL_PIXELFORMAT_RGB24) ||
        SDL_HasColorKey(&surface)) {
        return nullptr;
    }
    Bitmap bitmap = blankBitmap(surface.w, surface.h);
    if (!bitmap) return nullptr;
    for (int y = 0; y < surface.h; ++y) {
        const auto* from =
            static_cast<const Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        Uint32* to = rowOf(*bitmap, y);
        if (layout == SDL_PIXELFORMAT_RGB24) {
            for (int x = 0; x < surface.w; ++x, from += 3)
                to[x] = alphaBits | from[0] << 16 | from[1] << 8 | from[2];
        } else {
            const auto* pixels = reinterpret_cast<const Uint32*>(from);
            for (int x = 0; x < surface.w; ++x) {
                const Uint32 pixel = pixels[x];
                // This layout keeps red in the lowest byte and blue in the third, the reverse of
                // `bitmapFormat`.
                to[x] = premultipliedPixel(pixel & 0xff, pixel >> 8 & 0xff, pixel >> 16 & 0xff, pixel >> 24);
            }
        }
    }
    return bitmap;
}

}  // namespace

Bitmap toBitmap(SdlHandle<SDL_Surface> surface) {
    if (!surface) return nullptr;
    // Null here means another layout, a colour key or no memory; in each case the slower route
    // below still gets its try.
    if (Bitmap quick = fromDecoderLayout(*surface)) return quick;
    if (surface->format->format != bitmapFormat) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), bitmapFormat, 0));
    }
    // This must follow the conversion, since isOpaque reads 32-bit pixels with alpha on top.
    // Opaque pictures need no premultiplying.
    if (surface && !isOpaque(*surface)) {
        SDL_PremultiplyAlpha(surface->w, surface->h, bitmapFormat, surface->pixels, surface->pitch,
                             bitmapFormat, surface->pixels, surface->pitch);
    }
    return surface;
}

Bitmap copyOf(SDL_Surface& bitmap) {
    return Bitmap(SDL_DuplicateSurface(&bitmap));
}

Bitmap halved(SDL_Surface& bitmap) {
    // Rounding up keeps the last odd column or row and never shrinks a side of 1 to 0: 5 becomes
    // 3, and 1 stays 1.
    Bitmap half = blankBitmap((bitmap.w + 1) / 2, (bitmap.h + 1) / 2);
    if (!half || SDL_SoftStretchLinear(&bitmap, nullptr, half.get(), nullptr) != 0) return nullptr;
    return half;
}

Bitmap blurred(Bitmap bitmap, double sigma) {
    constexpr double widestSigma = 3;
    // A halved bitmap needs only half the sigma for the same look, and a small sigma keeps the
    // weights few. Sigma 10 goes to 5, then 2.5, so the result has about a quarter of the width
    // and height.
    for (; bitmap && sigma > widestSigma; sigma /= 2) bitmap = halved(*bitmap);
    const auto weights = gaussianWeights(sigma);
    for (int pass = 0; bitmap && pass < 2; ++pass) bitmap = blurredAndTransposed(*bitmap, weights);
    return bitmap;
}

bool isOpaque(const SDL_Surface& bitmap) {
    for (int y = 0; y < bitmap.h; ++y) {
        const Uint32* row = rowOf(bitmap, y);
        // One AND across the row keeps the alpha bits only if each pixel has them all, so a single
        // alpha of 0xfe shows up without a branch per pixel.
        Uint32 common = alphaBits;
        for (int x = 0; x < bitmap.w; ++x) common &= row[x];
        if (common != alphaBits) return false;
    }
    return true;
}

void turnBrightnessIntoAlpha(SDL_Surface& bitmap) {
    for (int y = 0; y < bitmap.h; ++y) {
        Uint32* row = rowOf(bitmap, y);
        for (int x = 0; x < bitmap.w; ++x) {
            const Uint32 green = (row[x] >> 8) & 0xff;
            // Green stands in for brightness and is copied into all four bytes: 0x80 becomes
            // 0x80808080, which is white at half alpha, premultiplied.
            row[x] = green * 0x01010101;
        }
    }
}

}  // namespace desktop
