/*
 * Measures and renders lines of text through two SDL_ttf handles on one font file. The measuring
 * handle keeps its size and has hinting off, so ascent, height and advance come out as fractions
 * of the font size, for the caller to scale. The drawing handle changes size on demand: `render`
 * and `baseline` both go through `useSize` first.
 */
#include "desktop/graphics/typeface.hpp"

#include <algorithm>
#include <stdexcept>

namespace desktop {

namespace {

constexpr int measuringSize = 512;
constexpr int pointsPerInch = 72;
constexpr std::size_t maxRememberedAdvances = 2048;

}  // namespace

Typeface::Typeface(const std::string& path) {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
    measuring_ = TTF_OpenFont(path.c_str(), measuringSize);
    drawing_ = TTF_OpenFont(path.c_str(), measuringSize);
    if (!measuring_ || !drawing_) {
        TTF_CloseFont(measuring_);
        TTF_CloseFont(drawing_);
        TTF_Quit();
        throw std::runtime_error("cannot open the font " + path);
    }
    TTF_SetFontHinting(measuring_, TTF_HINTING_NONE);
    // Letters placed between pixels add up to the measured width at any size.
    TTF_SetFontHinting(drawing_, TTF_HINTING_LIGHT_SUBPIXEL);
}

Typeface::~Typeface() {
    TTF_CloseFont(measuring_);
    TTF_CloseFont(drawing_);
    TTF_Quit();
}

engine::FontMetrics Typeface::metrics() const {
    return {static_cast<double>(TTF_FontAscent(measuring_)) / measuringSize,
            static_cast<double>(TTF_FontHeight(measuring_)) / measuringSize};
}

double Typeface::advance(std::string_view line) {
    // Clearing comes before the insertion, so the entry used below stays valid. A line that cannot
    // be measured is remembered with an advance of 0.
    if (advances_.size() >= maxRememberedAdvances) advances_.clear();
    const auto [entry, isNew] = advances_.try_emplace(std::string(line));
    if (int width = 0; isNew && TTF_SizeUTF8(measuring_, entry->first.c_str(), &width, nullptr) == 0) {
        entry->second = static_cast<double>(width) / measuringSize;
    }
    return entry->second;
}

Bitmap Typeface::render(const std::string& line, int sizeInSteps) {
    useSize(sizeInSteps);
    return toBitmap(
        SdlHandle<SDL_Surface>(TTF_RenderUTF8_Blended(drawing_, line.c_str(), {255, 255, 255, 255})));
}

int Typeface::baseline(const std::string& line, int sizeInSteps) {
    useSize(sizeInSteps);
    // An accent that rises above the font's ascent pushes the whole line down.
    int height = 0;
    TTF_SizeUTF8(drawing_, line.c_str(), nullptr, &height);
    const int extra = height - TTF_FontHeight(drawing_);
    // A UTF-8 byte with the high bit set belongs to a character outside ASCII. Pure ASCII has no
    // accents, so its extra height is ignored.
    const bool plainLetters = std::ranges::all_of(line, [](char c) { return (c & 0x80) == 0; });
    return TTF_FontAscent(drawing_) + (plainLetters ? 0 : std::max(extra, 0));
}

void Typeface::useSize(int sizeInSteps) {
    if (sizeInSteps == drawingSize_) return;
    drawingSize_ = sizeInSteps;
    // Sizes in points are whole numbers, so the fraction goes into the resolution.
    const auto resolution = static_cast<unsigned>(sizeInSteps);
    // 72 / 8 gives 9 points, and pixels are points * resolution / 72, which makes sizeInSteps / 8:
    // 100 steps come to 9 * 100 / 72 = 12.5 pixels.
    TTF_SetFontSizeDPI(drawing_, pointsPerInch / stepsPerPixel, resolution, resolution);
}

}  // namespace desktop
