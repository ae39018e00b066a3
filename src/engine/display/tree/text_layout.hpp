/// Breaks a text into lines and fits it to its box, the same way at any window size.
#pragma once

#include <string>
#include <vector>

#include "engine/display/text.hpp"

namespace engine {

class Renderer;

struct TextLayout {
    struct Line {
        std::string text;
        double width = 0;
    };

    std::vector<Line> lines;
    double fontSize = 0;  ///< Less than was asked for when the text had to shrink.
    double ascent = 0;
    double lineHeight = 0;
    Size size;

    double linesHeight() const { return lineHeight * static_cast<double>(lines.size()); }
};

/// What goes beyond several screens of text, or far beyond one screen's width, is left out.
TextLayout layOutText(Renderer& renderer, const TextOptions& options);

}  // namespace engine
