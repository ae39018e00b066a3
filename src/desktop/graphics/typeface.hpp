/// One font file: measures lines and turns them into pixels.
#pragma once

#include <SDL_ttf.h>

#include <string>
#include <string_view>
#include <unordered_map>

#include "desktop/graphics/bitmap.hpp"
#include "engine/device/renderer.hpp"

namespace desktop {

class Typeface {
public:
    /// Sizes are counted in these parts of a pixel.
    static constexpr int stepsPerPixel = 8;

    /// Throws std::runtime_error when the file is no font.
    explicit Typeface(const std::string& path);
    Typeface(const Typeface&) = delete;
    Typeface& operator=(const Typeface&) = delete;
    ~Typeface();

    engine::FontMetrics metrics() const;
    double advance(std::string_view line);

    /// White; null for a line that leaves no mark.
    Bitmap render(const std::string& line, int sizeInSteps);
    /// From the top of what `render` gives.
    int baseline(const std::string& line, int sizeInSteps);

private:
    void useSize(int sizeInSteps);

    /// Stays at one large size, so that measures do not depend on the window.
    TTF_Font* measuring_ = nullptr;
    TTF_Font* drawing_ = nullptr;
    int drawingSize_ = 0;
    std::unordered_map<std::string, double> advances_;
};

}  // namespace desktop
