/*
 * Splits a text into paragraphs, breaks these into lines and picks the font size at which they
 * fit. Lines are measured in a font of size 1, so widths are divided by the font size on the way
 * in and multiplied by it at the end. With a given width the text wraps and shrinks in rounds,
 * since each size breaks differently; without one, each paragraph is one line and the size follows
 * from a division.
 */
#include "engine/display/tree/text_layout.hpp"

#include <algorithm>
#include <limits>
#include <span>

#include "engine/core/utf8.hpp"
#include "engine/device/renderer.hpp"

namespace engine {

namespace {

constexpr std::size_t maxTextBytes = 16000;
constexpr std::size_t maxLineCharacters = 400;
constexpr double smallestFontSize = 5;
constexpr double shrinkStep = 0.95;
/// A box made from a measured width must hold that same text.
constexpr double tolerance = 1e-6;

using Characters = std::span<const std::string>;

// There is at least one paragraph, even for an empty text, and a line break at the end adds an
// empty one.
std::vector<std::vector<std::string>> paragraphsOf(std::string_view text) {
    std::vector<std::vector<std::string>> paragraphs(1);
    // The cut counts bytes and may split a character, so the repair has to come after it.
    for (auto& character : utf8::characters(utf8::repaired(text.substr(0, maxTextBytes)))) {
        if (character == "\n") {
            paragraphs.emplace_back();
        } else if (character != "\r") {
            // Without the cast, bytes above 127 would be negative where `char` is signed, and
            // would pass for control characters. A tab becomes a space.
            const bool control = static_cast<unsigned char>(character.front()) < ' ';
            paragraphs.back().push_back(control ? " " : std::move(character));
        }
    }
    return paragraphs;
}

/// Works in a font of size 1.
class LineBreaker {
public:
    // Both references are kept, so the renderer and the font name must outlive the breaker.
    LineBreaker(Renderer& renderer, const std::string& font) : renderer_(renderer), font_(font) {}

    TextLayout::Line lineOf(Characters characters) const {
        std::string text;
        for (const auto& character : characters) text += character;
        const double width = renderer_.advance(text, font_);
        return {std::move(text), width};
    }

    // An empty paragraph still yields one empty line, as the loop body runs before the test.
    // Otherwise each round takes at least one character, so it ends. Spaces at a break are dropped
    // rather than starting the next line.
    void wrap(Characters rest, double width, std::vector<TextLayout::Line>& lines) const {
        do {
            const Characters candidate = rest.first(std::min(rest.size(), maxLineCharacters));
            std::size_t count = wordsThatFit(candidate, width);
            if (count == 0) count = charactersThatFit(candidate, width);
            lines.push_back(lineOf(rest.first(count)));
            while (count < rest.size() && rest[count] == " ") ++count;
            rest = rest.subspan(count);
        } while (!rest.empty());
    }

private:
    bool fits(Characters characters, double width) const {
        return lineOf(characters).width <= width + tolerance;
    }

    /// Both count characters.
    std::size_t wordsThatFit(Characters characters, double width) const {
        std::size_t count = 0;
        for (std::size_t end = 1; end <= characters.size(); ++end) {
            // In "a well-known" words end after 1, 7 and 12 characters. If 8 fit, the line is "a
            // well-". A hyphen that follows a space, as in "-5", ends nothing.
            const bool endsWord = end == characters.size() || characters[end] == " " ||
                                  (characters[end - 1] == "-" && end > 1 && characters[end - 2] != " ");
            if (!endsWord || characters[end - 1] == " ") continue;
            if (!fits(characters.first(end), width)) break;
            count = end;
        }
        return count;
    }

    std::size_t charactersThatFit(Characters characters, double width) const {
        // One character is taken even when it is too wide, or `wrap` would never move on.
        std::size_t count = std::min<std::size_t>(1, characters.size());
        while (count < characters.size() && fits(characters.first(count + 1), width)) ++count;
        return count;
    }

    Renderer& renderer_;
    const std::string& font_;
};

// Needs at least one line, which `paragraphsOf` guarantees.
double widest(const std::vector<TextLayout::Line>& lines) {
    return std::ranges::max_element(lines, {}, &TextLayout::Line::width)->width;
}

}  // namespace

TextLayout layOutText(Renderer& renderer, const TextOptions& options) {
    const auto paragraphs = paragraphsOf(options.text);
    const FontMetrics metrics = renderer.metrics(options.font);
    const LineBreaker breaker(renderer, options.font);
    // The floor keeps the division of the width by the font size finite.
    TextLayout layout{.fontSize = std::max(tolerance, options.fontSize)};
    const auto sizeThatFitsHeight = [&] {
        // Counts the lines present at the time of the call, so it means something just after they
        // are made. A height of 100 with 5 lines of 1.2 gives 100 / 6, about 16.7.
        return options.h > 0 ? options.h / (metrics.lineHeight * static_cast<double>(layout.lines.size()))
                             : std::numeric_limits<double>::infinity();
    };

    if (options.w > 0) {
        while (true) {
            for (const auto& paragraph : paragraphs) {
                breaker.wrap(paragraph, options.w / layout.fontSize, layout.lines);
            }
            // At the smallest size the loop ends even if the text is still too high. A size asked
            // for below that is kept as it is.
            if (layout.fontSize <= std::max(sizeThatFitsHeight() + tolerance, smallestFontSize)) break;
            // A text far too long gets to its size in a few rounds.
            const bool farOff = sizeThatFitsHeight() * 8 < layout.fontSize;
            // When 4 would fit and the size is 40, 4 * 8 is less than 40, so it halves to 20; when
            // 30 would fit, it goes to 38.
            layout.fontSize = std::max(layout.fontSize * (farOff ? 0.5 : shrinkStep), smallestFontSize);
            layout.lines.clear();
        }
    } else {
        for (const Characters paragraph : paragraphs) {
            layout.lines.push_back(
                breaker.lineOf(paragraph.first(std::min(paragraph.size(), maxLineCharacters))));
        }
        layout.fontSize = std::min(layout.fontSize, sizeThatFitsHeight());
        // Widths grow in step with the size, so one division does. A widest line of 30 at size 20
        // takes 600; with a limit of 300 the size becomes 10.
        if (options.maxWidth > 0 && widest(layout.lines) * layout.fontSize > options.maxWidth) {
            layout.fontSize = options.maxWidth / widest(layout.lines);
        }
    }

    // From here on widths are in content units, which the size below relies on.
    for (auto& line : layout.lines) line.width *= layout.fontSize;
    layout.ascent = metrics.ascent * layout.fontSize;
    layout.lineHeight = metrics.lineHeight * layout.fontSize;
    layout.size = {options.w > 0 ? options.w : widest(layout.lines),
                   options.h > 0 ? options.h : layout.linesHeight()};
    return layout;
}

}  // namespace engine
