/*
 * Checks how text is measured, aligned, wrapped, shrunk and drawn. Some tests compare sizes
 * reported by Text with those from the display's own measuring, while others read the drawn pixels
 * through ink, which turns them back into content units. Wrapping is mostly judged by height, as a
 * number of lines. Text is created at a centre point, with a width of zero meaning that it does
 * not wrap.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "desktop/graphics/sdl_renderer.hpp"
#include "desktop/host/machine.hpp"
#include "drawing_test.hpp"
#include "engine/display/tree/text_node.hpp"

namespace engine {
namespace {

class Texts : public DrawingTest {
protected:
    /// The rectangle around all that is drawn, in content units.
    Bounds ink() {
        const auto frame = pixels();
        const double scale = frame.width / display().width();
        // Starts inside out so that the first bright pixel sets all four sides. If nothing is
        // drawn it stays that way, and a test that expects a width above some value fails.
        Bounds around{1e9, 1e9, 0, 0};
        for (int y = 0; y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x) {
                // Looks at red alone, which works for light text on black, and leaves out the
                // faintest edge pixels.
                if (frame.at(x, y).r < 0.3) continue;
                // A pixel covers a whole square, so the right and bottom sides use x + 1 and y +
                // 1. At two pixels to a unit, pixel 19 reaches from 9.5 to 10.
                around = {std::min(around.left, x / scale), std::min(around.top, y / scale),
                          std::max(around.right, (x + 1) / scale), std::max(around.bottom, (y + 1) / scale)};
            }
        }
        return around;
    }

    // Divides the wrapped height by that of a single line at the same size. Rounding absorbs small
    // errors in the division.
    int linesOf(const std::string& text, double width) {
        const double lineHeight = Text::create(stage(), {.text = "a", .fontSize = 10}).height();
        const auto wrapped = Text::create(stage(), {.text = text, .w = width, .fontSize = 10});
        return static_cast<int>(std::lround(wrapped.height() / lineHeight));
    }
};

TEST_F(Texts, FillTheirMeasuredWidthAtAnyWindowSize) {
    const std::string line = "Hill, mill, ill will: Жизнь";
    const auto text = Text::create(stage(), {.text = line, .x = 50, .y = 50, .fontSize = 8.3});
    EXPECT_EQ(text.width(), display().textWidth(line, "", 8.3));
    EXPECT_LT(display().textWidth(line, "futuracb", 8.3), display().textWidth(line, "futurab", 8.3));
    // The sides 137 and 333 give scales that are not whole numbers, where glyphs rounded to whole
    // pixels would make a line drift from its measured width.
    for (const int side : {137, 200, 333}) {
        machine().renderer().resize(side, side);
        EXPECT_NEAR(ink().width(), text.width(), 2) << side;
    }
}

TEST_F(Texts, AreAlignedInTheirBoxAndKeepTheirBaseline) {
    const auto inkOf = [&](const std::string& line, Align align) {
        // Ink covers everything on the stage, so the previous line has to go before the next is
        // measured.
        stage().removeChildren();
        Text::create(stage(),
                     {.text = line, .x = 50, .y = 50, .w = 80, .h = 60, .fontSize = 20, .align = align});
        return ink();
    };
    // The box is 80 wide about x 50 and spans 10 to 90. The ink starts about one unit inside it
    // because of the space a glyph has at its sides.
    EXPECT_NEAR(inkOf("HH", Align::Left).left, 11, 1.5);
    EXPECT_NEAR(inkOf("HH", Align::Right).right, 89, 1.5);
    const Bounds centred = inkOf("HH", Align::Centre);
    EXPECT_NEAR(centred.centre().x, 50, 1);
    EXPECT_NEAR(centred.centre().y, 50, 1);
    for (const auto* accented : {"ÉH", "ÅH", "ЙH", "ẪH"}) {
        // Compared exactly: an accent makes the letter taller but must not push the line down, or
        // labels side by side would sit at different heights.
        EXPECT_EQ(inkOf(accented, Align::Centre).bottom, centred.bottom) << accented;
    }
}

TEST_F(Texts, WrapAtSpacesLineEndsAndWithinLongWords) {
    const double twoWords = display().textWidth("one two", "", 10);
    EXPECT_EQ(linesOf("one two", twoWords), 1);
    EXPECT_EQ(linesOf("one two one two one", twoWords), 3);
    // The empty line between the two breaks counts as a line.
    EXPECT_EQ(linesOf("one\n\ntwo", twoWords), 3);
    EXPECT_EQ(linesOf("one\ntwo", 0), 2);
    // Seven letters without a space are cut after every third: 3 + 3 + 1.
    EXPECT_EQ(linesOf("ЖЖЖЖЖЖЖ", display().textWidth("ЖЖЖ", "", 10)), 3);
    // No letter fits into one unit, so each gets a line of its own. Wrapping must still take one
    // letter at a time, or it would never get to the end.
    EXPECT_EQ(linesOf("one", 1), 3);
}

TEST_F(Texts, KeepANumberWithTheWordThatANonBreakingSpaceJoins) {
    const auto lines = [&](const std::string& text) {
        const auto wrapped = Text::create(
            stage(), {.text = text, .w = display().textWidth("60\u00a0coins", "", 10), .fontSize = 10});
        std::vector<std::string> lines;
        for (const auto& line : dynamic_cast<const TextNode&>(*wrapped.node()).layout().lines)
            lines.push_back(line.text);
        return lines;
    };
    EXPECT_THAT(lines("for 60 coins"), testing::ElementsAre("for 60", "coins"));
    // The ordinary space above lets the number stay with "for". Here the pair moves to the next
    // line as one word.
    EXPECT_THAT(lines("for 60\u00a0coins"), testing::ElementsAre("for", "60\u00a0coins"));
}

TEST_F(Texts, ShrinkToFitAndGrowBack) {
    const std::string sentence = "a sentence that is much too long for its little box";
    const auto boxed =
        Text::create(stage(), {.text = sentence, .x = 50, .y = 50, .w = 60, .h = 30, .fontSize = 20});
    EXPECT_LE(ink().height(), 30);
    // The lower limit rules out text that fits merely because it was shrunk far more than needed.
    EXPECT_GT(ink().height(), 18);
    boxed.remove();

    const auto label = Text::create(stage(), {.text = sentence, .fontSize = 20, .maxWidth = 70});
    EXPECT_NEAR(label.width(), 70, 1e-6);
    label.setText("Hi");
    // The size that was reduced for the long sentence must not stick: a short text is measured
    // again from the full 20.
    EXPECT_EQ(label.width(), display().textWidth("Hi", "", 20));
}

TEST_F(Texts, AreAsSharpInAScaledGroupOnceItRests) {
    const auto large = Text::create(stage(), {.text = "Sharp", .x = 50, .y = 50, .fontSize = 30});
    const auto expected = pixels().argb;
    large.remove();

    const auto group = Group::create(stage(), {50, 50});
    Text::create(group, {.text = "Sharp", .fontSize = 10});
    // Draws the text once at its small size first, so that the scaling meets glyphs already
    // prepared for size 10.
    display().draw();
    group.setScale(3);
    EXPECT_TRUE(display().draw());
    // Size 10 scaled by 3 must give the very pixels of size 30, which enlarged small glyphs would
    // not.
    EXPECT_TRUE(pixels().argb == expected);
    // Once the sharp picture is there, nothing may remain to be redrawn, otherwise a resting scene
    // would keep drawing frames.
    EXPECT_FALSE(display().draw());
}

TEST_F(Texts, SurviveBadAndHugeInput) {
    // The first string holds bytes that are not valid UTF-8 and a zero byte, so its length is
    // passed. The second is a million letters without a place to break.
    for (const std::string& text : {std::string("a\xff\xc3\0b", 5), std::string(1'000'000, 'W')}) {
        for (const Size box : {Size{0, 0}, Size{80, 0}, Size{80, 40}}) {
            stage().removeChildren();
            Text::create(stage(), {.text = text, .x = 50, .y = 50, .w = box.w, .h = box.h});
            EXPECT_GT(ink().width(), 10);
        }
    }
    // An enormous size without a box to shrink it, and then a size of zero inside a box. Both must
    // get through layout and drawing.
    Text::create(stage(), {.text = "x", .fontSize = 1e9});
    Text::create(stage(), {.text = "x", .w = 10, .h = 10, .fontSize = 0});
    EXPECT_TRUE(display().draw());
}

}  // namespace
}  // namespace engine
