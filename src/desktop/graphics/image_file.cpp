/*
 * Finds an image's size from its first bytes and decodes it through SDL_image. imageSize picks a
 * header parser by signature, and decodeImage runs it first, so pictures of unknown format or
 * excessive size are turned away before any pixels are allocated.
 */
#include "desktop/graphics/image_file.hpp"

#include <SDL_image.h>

#include <limits>

#include "engine/device/renderer.hpp"

namespace desktop {

namespace {

using engine::Size;

/// Bytes beyond the end count as 0.
std::size_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::size_t value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        value = value << 8 | (i < bytes.size() ? static_cast<unsigned char>(bytes[i]) : 0U);
    }
    return value;
}

Size sizeOf(std::size_t width, std::size_t height) {
    return {static_cast<double>(width), static_cast<double>(height)};
}

Size pngSize(std::string_view bytes) {
    // The 8-byte signature and the first chunk's length and type, 4 bytes each, come before the
    // width at 16.
    return sizeOf(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
}

Size gifSize(std::string_view bytes) {
    const auto littleEndian = [&](std::size_t at) {
        // GIF stores the low byte first: 0x40 then 0x01 is 320.
        return bigEndian(bytes, at, 1) | bigEndian(bytes, at + 1, 1) << 8;
    };
    return sizeOf(littleEndian(6), littleEndian(8));
}

bool startsJpegFrame(std::size_t marker) {
    // The three left out lie in the same range but carry tables or are reserved, not frame sizes.
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

Size jpegSize(std::string_view bytes) {
    constexpr std::size_t markerPrefix = 0xff;
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == markerPrefix;) {
        const std::size_t marker = bigEndian(bytes, at + 1, 1);
        if (startsJpegFrame(marker)) return sizeOf(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        // A segment's length counts its own two bytes but not the marker's, hence the 2 added. A
        // repeated 0xff is padding, passed one byte at a time. Past the end bytes read as 0, which
        // ends the loop.
        at += marker == markerPrefix ? 1 : 2 + bigEndian(bytes, at + 2, 2);
    }
    return {};
}

}  // namespace

std::optional<Size> imageSize(std::string_view bytes) {
    Size size;
    if (bytes.starts_with("\x89PNG")) size = pngSize(bytes);
    if (bytes.starts_with("\xff\xd8")) size = jpegSize(bytes);
    if (bytes.starts_with("GIF8")) size = gifSize(bytes);
    // A truncated header yields a 0 side, which is refused here.
    const auto fits = [](double side) { return side > 0 && side <= engine::Renderer::maxPictureSide; };
    return fits(size.w) && fits(size.h) ? std::optional(size) : std::nullopt;
}

Bitmap decodeImage(std::string_view bytes) {
    if (!imageSize(bytes) || bytes.size() > std::numeric_limits<int>::max()) return nullptr;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // SDL_TRUE has SDL_image close the stream, even on failure.
    return toBitmap(SdlHandle<SDL_Surface>(IMG_Load_RW(stream, SDL_TRUE)));
}

}  // namespace desktop
