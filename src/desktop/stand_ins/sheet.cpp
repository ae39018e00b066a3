/*
 * Builds a card over the whole screen and reports how it was closed. The constructor works from
 * the top down: an add function takes the y where its item may start and returns the y for the
 * next, and once the total height is known the background goes in behind and the card is centred.
 * Measured text widths decide where an address breaks and whether two buttons share a row. A tap
 * on a button, or the end of the progress bar, goes through close() to the callback.
 */
#include "desktop/stand_ins/sheet.hpp"

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

#include "engine/core/utf8.hpp"
#include "engine/display/display.hpp"
#include "engine/display/shape.hpp"
#include "engine/display/text.hpp"

namespace desktop {

using engine::Align;
using engine::Box;
using engine::Color;
using engine::Group;
using engine::Shape;
using engine::Text;
using engine::Touch;

namespace {

// Expects 0xRRGGBB, so 0xee5a3c gives 238, 90 and 60, each over 255. Red is not masked: a value
// above 0xffffff would push it beyond 1.
constexpr Color rgb(int hex, double alpha = 1) {
    return {(hex >> 16) / 255.0, ((hex >> 8) & 0xff) / 255.0, (hex & 0xff) / 255.0, alpha};
}

constexpr Color ink = rgb(0x2b2238);
constexpr Color softInk = rgb(0x5d5470);
constexpr Color dimmer = rgb(0x17121f, 0.72);
constexpr Color card = rgb(0xfffaf1);
constexpr Color sand = rgb(0xeadcc3);
constexpr Color groove = rgb(0x453a57);
constexpr Color tomato = rgb(0xee5a3c);
constexpr Color amber = rgb(0xffb930);
constexpr Color teal = rgb(0x12a385);
constexpr Color plum = rgb(0x6d4aa8);

constexpr auto boldFont = "futurab";
constexpr auto regularFont = "futuram";

constexpr double cardWidth = 272;
constexpr double cardRadius = 16;
constexpr double padding = 20;
constexpr double innerWidth = cardWidth - 2 * padding;
constexpr double screenMargin = 20;
constexpr double gap = 10;
constexpr double lip = 3;
constexpr double tagHeight = 22;
constexpr double maxTitleHeight = 72;
constexpr double buttonHeight = 38;
constexpr double buttonRadius = 10;
constexpr double buttonFontSize = 15;
constexpr double labelMargin = 8;
constexpr double halfButtonWidth = (innerWidth - gap) / 2;
constexpr double messageFontSize = 14;
constexpr double recordRadius = 62;
constexpr double barHeight = 8;

Color lipOf(Color face) {
    constexpr double shade = 0.8;
    return {face.r * shade, face.g * shade, face.b * shade};
}

// Only a pair can share a row, and only if both labels fit in 111 - 16 = 95. heightOfButtons() and
// addButtons() both ask here, so the height and the layout agree.
bool fitSideBySide(const engine::Display& display, const std::vector<std::string>& labels) {
    return labels.size() == 2 && std::ranges::all_of(labels, [&](const std::string& label) {
               return display.textWidth(label, boldFont, buttonFontSize) <= halfButtonWidth - 2 * labelMargin;
           });
}

// A row counts 38 + 3 + 10 = 51, with a gap after the last one too; two stacked buttons take 102,
// and an empty list takes 0.
double heightOfButtons(const engine::Display& display, const std::vector<std::string>& labels) {
    const auto rows = fitSideBySide(display, labels) ? 1 : labels.size();
    return static_cast<double>(rows) * (buttonHeight + lip + gap);
}

/// Stacked, the buttons keep their order, but for the way back, which goes last.
int rowOf(const SheetContent& content, int index) {
    const auto cancel = content.cancelButton;
    // A cancel index outside the list changes nothing. Of three buttons with cancel 0, button 0
    // goes to row 2, and 1 and 2 move up to rows 0 and 1.
    if (!cancel || *cancel < 0 || *cancel >= std::ssize(content.buttons)) return index;
    if (index == *cancel) return static_cast<int>(content.buttons.size()) - 1;
    return index > *cancel ? index - 1 : index;
}

using Characters = std::vector<std::string>;

/// A line that starts with "/", "?" or "&" shows that it goes on from the line above, which a line that ends
/// with a "." does not: that reads like the end of a sentence. A run of slashes, as in "//", stays whole.
bool readsOnBefore(const Characters& characters, std::size_t at) {
    const auto slash = [&](std::size_t index) {
        return index < characters.size() && characters[index] == "/";
    };
    if (slash(at)) return !slash(at - 1) && !slash(at + 1);
    if (slash(at - 1)) return at >= 2 && slash(at - 2);
    return characters[at] == "?" || characters[at] == "&";
}

/// The address in the pieces that may each begin a line.
std::vector<std::string> piecesOf(const Characters& characters,
                                  const std::function<bool(std::size_t)>& breaksBefore) {
    std::vector<std::string> pieces(1);
    for (std::size_t at = 0; at < characters.size(); ++at) {
        // Nothing breaks before the first character, so `breaksBefore` may look at `at - 1`.
        if (at > 0 && breaksBefore(at)) pieces.emplace_back();
        pieces.back() += characters[at];
    }
    return pieces;
}

/// Greedy: each line takes as many pieces as fit. A piece wider than a line is cut where it must be.
std::vector<std::string> linesOf(const engine::Display& display, const std::vector<std::string>& pieces,
                                 double width) {
    const auto fits = [&](const std::string& text) {
        return display.textWidth(text, regularFont, messageFontSize) <= width;
    };
    std::vector<std::string> lines(1);
    for (const std::string& piece : pieces) {
        if (fits(lines.back() + piece)) {
            lines.back() += piece;
            continue;
        }
        if (!lines.back().empty()) lines.emplace_back();
        for (auto& character : engine::utf8::characters(piece)) {
            // A line takes at least one character, even one wider than the line, so that no line
            // stays empty.
            if (!lines.back().empty() && !fits(lines.back() + character)) lines.emplace_back();
            lines.back() += character;
        }
    }
    return lines;
}

/// The address on as few lines as it needs, each after the first starting with "/", "?" or "&", or after a
/// "//", and with the lines as even as those breaks allow, so that none is left with a character or two. Only
/// a piece that is wider than a line is broken after a dot, and only a part of it that is still too wide is
/// cut.
std::string addressInLines(const engine::Display& display, std::string_view address, double width) {
    const auto widthOf = [&](const std::string& text) {
        return display.textWidth(text, regularFont, messageFontSize);
    };
    const Characters characters = engine::utf8::characters(address);
    std::vector<std::string> pieces;
    for (std::string& piece :
         piecesOf(characters, [&](std::size_t at) { return readsOnBefore(characters, at); })) {
        if (widthOf(piece) <= width) {
            pieces.push_back(std::move(piece));
            continue;
        }
        const Characters inPiece = engine::utf8::characters(piece);
        // Breaks after a dot: "a.b.c" becomes "a.", "b." and "c".
        std::ranges::move(piecesOf(inPiece, [&](std::size_t at) { return inPiece[at - 1] == "."; }),
                          std::back_inserter(pieces));
    }

    std::vector<std::string> lines = linesOf(display, pieces, width);
    // The narrowest width that needs no more lines gives the most even ones, but it cuts no piece that fits.
    double narrow = 0;
    for (const std::string& piece : pieces) {
        if (widthOf(piece) <= width) narrow = std::max(narrow, widthOf(piece));
    }
    double wide = width;
    constexpr double precision = 1;
    // Halves the range until it is within 1: from 232 that takes at most eight rounds. `lines`
    // holds the layout of the narrowest width accepted so far.
    while (lines.size() > 1 && wide - narrow > precision) {
        const double middle = (narrow + wide) / 2;
        auto tried = linesOf(display, pieces, middle);
        // A width is too narrow if it needs another line, or if a line spills over it, as a single
        // character wider than the width does.
        if (tried.size() > lines.size() ||
            std::ranges::any_of(tried, [&](const std::string& line) { return widthOf(line) > middle; })) {
            narrow = middle;
        } else {
            wide = middle;
            lines = std::move(tried);
        }
    }

    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

}  // namespace

Sheet::Sheet(engine::Display& display, const SheetContent& content, Closed closed)
    : Owner(display.scheduler()),
      display_(display),
      closed_(std::move(closed)),
      root_(Group::create(display.systemLayer(), display.centre())) {
    root_.setName("sheet");
    Shape::rect(root_, {0, 0, display.width(), display.height()}, content.fullScreen ? plum : dimmer)
        .swallowInput();
    card_ = Group::create(root_);

    // The tag hangs over the card's top edge and reaches 11 into it, so the content starts about 7
    // lower.
    double y = padding + (content.tag.empty() ? 0 : tagHeight / 3);
    if (content.fullScreen) y = addRecord(y);
    y = addText(content.title, boldFont, 19, ink, y, maxTitleHeight);
    // The room kept for what follows the texts; the bar is counted even when there is none. With
    // one row of buttons it is 51 + 8 + 10 + 20 = 89.
    const double below = heightOfButtons(display, content.buttons) + barHeight + gap + padding;
    y = addText(content.message, regularFont, messageFontSize, softInk, y,
                display.height() - 2 * screenMargin - y - below);
    // The message has taken its room by now, and the address gets what is left.
    y = addText(addressInLines(display, content.address, innerWidth), regularFont, messageFontSize, softInk,
                y, display.height() - 2 * screenMargin - y - below);
    y += gap / 2;
    if (content.playTime) y = addProgressBar(*content.playTime, y);
    const double height = addButtons(content, y) - gap + padding;

    // The height is known only now, so the background is made last and sent behind the content.
    // The lip goes to the back after it and so ends up beneath the card.
    Shape::rect(card_, {0, height / 2, cardWidth, height}, card, cardRadius).toBack();
    Shape::rect(card_, {0, height / 2 + lip + 1, cardWidth, height}, lipOf(sand), cardRadius).toBack();
    if (!content.tag.empty()) addTag(content.tag);
    // The card was laid out downwards from 0, so moving it up by half its height centres it on the
    // screen.
    card_.setY(-height / 2);
}

Sheet::~Sheet() {
    root_.remove();
}

// Returns where the next item may start; an empty text takes neither height nor gap. The label is
// first made without a height, and only if it exceeds `maxHeight` is it made again with that as
// its `h`.
double Sheet::addText(const std::string& text, const std::string& font, double fontSize, Color color,
                      double top, double maxHeight) {
    if (text.empty()) return top;
    engine::TextOptions options{.text = text,
                                .w = innerWidth,
                                .font = font,
                                .fontSize = fontSize,
                                .align = Align::Centre,
                                .color = color};
    auto label = Text::create(card_, options);
    if (label.height() > maxHeight) {
        label.remove();
        options.h = maxHeight;
        label = Text::create(card_, options);
    }
    label.setY(top + label.height() / 2);
    return top + label.height() + gap;
}

double Sheet::addRecord(double top) {
    const auto record = Group::create(card_, {0, top + recordRadius});
    Shape::circle(record, {}, recordRadius, ink);
    for (const double ring : {0.87, 0.73, 0.59}) {
        Shape::circle(record, {}, recordRadius * ring, groove);
        Shape::circle(record, {}, recordRadius * ring - 1, ink);
    }
    Shape::circle(record, {}, recordRadius * 0.38, tomato);
    Shape::circle(record, {}, 3, card);
    // Off the centre, this dot is what makes the spin visible, as the other circles share one
    // centre.
    Shape::circle(record, {0, -recordRadius * 0.24}, 3.5, amber);
    everyFrame([record](engine::Millis elapsed) {
        constexpr double degreesPerSecond = 200;
        // Scaled by the time passed, so the speed does not depend on the frame rate: 16 ms turns
        // it by 3.2 degrees.
        record.setRotation(record.rotation() + degreesPerSecond * engine::Seconds(elapsed).count());
    });
    return top + 2 * recordRadius + gap * 1.5;
}

double Sheet::addProgressBar(engine::Millis time, double top) {
    const double y = top + barHeight / 2;
    Shape::rect(card_, {0, y, innerWidth, barHeight}, sand, barHeight / 2);
    // It starts as a dot, as wide as it is high, and is anchored at its left end so that it grows
    // to the right. When it reaches the full width, the sheet closes with no button.
    const auto played = Shape::rect(card_, {-innerWidth / 2, y, barHeight, barHeight}, amber, barHeight / 2);
    played.setAnchor(0, 0.5);
    animate(played, {.width = innerWidth}, time, [this] { close(std::nullopt); });
    return top + barHeight + gap;
}

double Sheet::addButtons(const SheetContent& content, double top) {
    const bool sideBySide = fitSideBySide(display_, content.buttons);
    for (int index = 0; index < std::ssize(content.buttons); ++index) {
        Box box{0, top + buttonHeight / 2, innerWidth, buttonHeight};
        if (sideBySide) {
            box.w = halfButtonWidth;
            // Puts the two centres at -60.5 and 60.5, so the outer edges meet those of the inner
            // width at -116 and 116.
            box.x = (index - 0.5) * (halfButtonWidth + gap);
        } else {
            box.y += rowOf(content, index) * (buttonHeight + lip + gap);
        }
        addButton(content, index, box);
    }
    return top + heightOfButtons(display_, content.buttons);
}

void Sheet::addButton(const SheetContent& content, int index, Box box) {
    const bool destructive = content.destructiveButton == index;
    const bool standsOut = destructive || content.mainButton == index;
    // A button is quiet only beside a choice of main or destructive button; with neither given,
    // all are teal. Destructive wins where both name the same button.
    const bool quiet = (content.mainButton || content.destructiveButton) && !standsOut;
    const Color color = destructive ? tomato : quiet ? sand : teal;
    const auto button = Group::create(card_, {box.x, box.y});
    Shape::rect(button, {0, lip, box.w, box.h}, lipOf(color), buttonRadius);
    // The face is a group of its own, so a press can move it and its label while the lip stays.
    const auto face = Group::create(button);
    Shape::rect(face, {0, 0, box.w, box.h}, color, buttonRadius);
    Text::create(face, {.text = content.buttons[static_cast<std::size_t>(index)],
                        .font = boldFont,
                        .fontSize = buttonFontSize,
                        .color = quiet ? ink : engine::white,
                        .maxWidth = box.w - 2 * labelMargin});

    // The tap closes the sheet, not the lifting finger, or the tap that follows would reach the app.
    button.onTap(*this, [this, index] { close(index); });
    button.onTouch(*this, [button, face](const Touch& touch) {
        if (touch.phase == Touch::Phase::Began) button.keepTouch();
        const bool down = touch.phase == Touch::Phase::Began || touch.phase == Touch::Phase::Moved;
        // Pressed, the face sinks by 2 and leaves 1 of the lip showing. It rises again when the
        // finger slides off or lifts.
        face.setY(down && button.bounds().contains(touch.at) ? lip - 1 : 0);
        return true;
    });
}

void Sheet::addTag(const std::string& tag) {
    constexpr double fontSize = 11;
    const double width = display_.textWidth(tag, boldFont, fontSize) + tagHeight;
    Shape::rect(card_, {0, 0, width, tagHeight}, amber, tagHeight / 2);
    Text::create(card_, {.text = tag, .font = boldFont, .fontSize = fontSize, .color = ink});
}

void Sheet::close(std::optional<int> button) const {
    const Closed closed = closed_;  // It may destroy this sheet.
    // No member may be used after this call.
    closed(button);
}

}  // namespace desktop
