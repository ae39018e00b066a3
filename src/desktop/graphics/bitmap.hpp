/// Pixels in memory, and what is done to them before they become a texture.
#pragma once

#include "desktop/graphics/sdl_handles.hpp"

namespace desktop {

inline constexpr Uint32 bitmapFormat = SDL_PIXELFORMAT_ARGB8888;

/// Always in `bitmapFormat` with premultiplied alpha, so that smoothing leaves no dark fringes.
/// Each function here gives null when memory runs out.
using Bitmap = SdlHandle<SDL_Surface>;

Bitmap blankBitmap(int width, int height);
/// From a surface of any format with straight alpha.
Bitmap toBitmap(SdlHandle<SDL_Surface> surface);
Bitmap copyOf(SDL_Surface& bitmap);
Bitmap halved(SDL_Surface& bitmap);
/// As much smaller as the blur leaves no detail for.
Bitmap blurred(Bitmap bitmap, double sigma);

bool isOpaque(const SDL_Surface& bitmap);
void turnBrightnessIntoAlpha(SDL_Surface& bitmap);

}  // namespace desktop
