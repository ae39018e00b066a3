/*
 * Fits text by measuring it on the display, either with ever smaller font sizes or with ever
 * longer beginnings of the text.
 */
#include "game/toolkit/custom_text.hpp"

#include "engine/core/utf8.hpp"
#include "engine/display/display.hpp"

namespace game::customText {

int fontSize(const Display& display, const std::string& text, const std::string& font, double maxWidth,
             int startSize, int minSize) {
    // The lower bound wins over the width: from 14 with a minimum of 12, a text that would fit
    // only at 11 still gets 12.
    int size = startSize;
    while (size > 1 && size != minSize && display.textWidth(text, font, size) > maxWidth) --size;
    return size;
}

std::string threeDotsText(const Display& display, const std::string& text, double maxWidth,
                          const std::string& font, double fontSize) {
    const std::string dots = "...";
    // With a width of 100 and dots 12 wide, a text of 95 is cut, since only 88 is left for it.
    const double room = maxWidth - display.textWidth(dots, font, fontSize);
    const auto fits = [&](const std::string& part) {
        return display.textWidth(part, font, fontSize) <= room;
    };
    if (fits(text)) return text;

    std::string kept;
    // Goes by whole characters, so a multibyte one is never split.
    for (const std::string& character : utf8::characters(text)) {
        if (!fits(kept + character)) break;
        kept += character;
    }
    // When not even the first character fits, the result is empty, without dots.
    return kept.empty() ? kept : kept + dots;
}

}  // namespace game::customText
