/*
 * Builds a scene from a JSON list of elements and checks the outcome by texts, bounds, pixels and
 * taps. Each entry becomes a named frame, handlers are registered under the same names, and
 * createElements() then makes the objects, so a handler has to be registered before that call.
 * Further tests cover the stretching of slices, the fitting of texts and a layout table chosen by
 * name.
 */
#include "game/toolkit/scene_filler.hpp"

#include <gmock/gmock.h>

#include "game/app/app.hpp"
#include "game/toolkit/custom_text.hpp"
#include "game/toolkit/slice_image.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

// The last two entries must yield no element: one belongs to another scene, the other has a type
// that the filler doesn't know.
constexpr const char* everyElement = R"([
    {"_name": "paper", "_type": "rect", "x": 160, "y": 285, "w": 320, "h": 570, "color": [0.96, 0.93, 0.86], "alpha": 1},
    {"_name": "box", "_type": "group", "x": 160, "y": 60, "scale": 2, "isVisible": false},
    {"_name": "title", "_type": "text", "_group": "box", "text": "yes", "font": "b", "fontSize": 14, "color": [0, 0, 0]},
    {"_name": "plain", "_type": "button", "x": 85, "y": 130, "w": 140, "h": 28, "label": "no", "font": "b",
     "defaultFile": "images/free_coins_normal.png", "overFile": "images/free_coins_hover.png"},
    {"_name": "action", "_type": "spec_btn", "x": 235, "y": 130, "w": 140, "h": 28, "label": "no", "font": "b",
     "defaultFile": "images/free_coins_normal.png"},
    {"_name": "cover", "_type": "image", "path": "images/generic_mask.png", "x": 20, "y": 230, "w": 120, "h": 120,
     "anchorX": 0},
    {"_name": "round", "_type": "mask", "_masked": "cover", "path": "images/home_categories/rounded_cover_mask.png"},
    {"_name": "slice", "_type": "slice", "imageName": "images/popup5.png", "defaultSize": {"w": 100, "h": 72},
     "newSize": {"w": 160, "h": 100}, "left": 20, "right": 80, "top": 20, "bottom": 52, "x": 230, "y": 230},
    {"_name": "rows", "_type": "list", "x": 160, "y": 420, "w": 220, "h": 120, "hideBackground": true,
     "background": {"path": "images/popup5.png", "w": 256, "h": 183}},
    {"_name": "elsewhere", "_type": "text", "text": "ok", "_scenes": ["scripts.scenes.game"]},
    {"_name": "odd", "_type": "hologram"}
])";

struct Filling : support::GameTest {
    Filling() {
        const Json list = *Json::parse(everyElement);
        for (const Json& frame : list.items()) frames.emplace_back(*frame["_name"].text(), frame, kit.log);
        advance(2s);
        // The root was created before the app ran for two seconds, so it is raised over whatever
        // came onto the stage meanwhile, which could otherwise cover the elements and take their
        // taps.
        root.toFront();
    }

    const Toolkit& kit = app().kit();
    FrameGroup frames;
    Group root = Group::create(stage());
    SceneFiller filler{kit, frames, root};
};

TEST_F(Filling, BuildsEveryTypeOfElement) {
    int released = 0;
    int touchedRow = -1;
    filler.registerEvent("plain", [&] { ++released; });
    filler.registerEvent("rows", [](const TableRow& row) {
        Text::create(row.group,
                     {.text = "Row " + std::to_string(row.index), .x = 110, .y = 15, .color = black});
    });
    // One name takes two handlers, told apart by their parameters: the first fills a row, this one
    // hears its touch.
    filler.registerEvent("rows", [&](const TableRow& row, RowTouch) { touchedRow = row.index; });
    filler.createElements();
    filler.registerEvent("plain", [] { FAIL() << "Registered too late"; });
    for (int row = 0; row < 9; ++row) filler.list("rows").list.insertRow(30);
    nextFrame();
    screenshot("every_element");

    EXPECT_EQ(filler.button("plain").label().text(), "No");
    // A plain button's label is looked up as a word, "no" giving "No", while an action button
    // shows it as written.
    EXPECT_EQ(filler.button("action").label().text(), "no");
    EXPECT_EQ(findText("Yes").parent(), filler.group("box"));
    EXPECT_EQ(filler.group("box").yScale(), 2);
    EXPECT_EQ(filler.element("cover").bounds().left, 20);
    EXPECT_NEAR(colorAt({80, 230}).b, 1, 0.02);
    // The cover spans x 20 to 140 and y 170 to 290. This point is 3 in from its top left corner,
    // where the paper's blue of 0.86 shows through.
    EXPECT_NEAR(colorAt({23, 173}).b, 0.86, 0.02) << "The mask hides the corner";
    // The list and the group do exist, but are reached through list() and group().
    for (const char* name : {"rows", "box", "elsewhere", "odd"})
        EXPECT_FALSE(filler.getElement(name)) << name;

    tapText("No");
    tapText("Row 2");
    EXPECT_EQ(released, 1);
    EXPECT_EQ(touchedRow, 2);
}

TEST_F(Filling, AnActionButtonWaitsForItsActionAndCanBePressedWhileHidden) {
    std::vector<Callback> started;
    filler.registerEvent("action", [&](Callback done) { started.push_back(std::move(done)); });
    filler.createElements();
    SpecialButton& button = filler.specialButton("action");

    tap(button.element());
    tap(button.element());
    advance(200ms);
    // The second tap is ignored, as the first action's done is still held in started, uncalled.
    ASSERT_EQ(started.size(), 1U);
    EXPECT_DOUBLE_EQ(button.element().alpha(), 0.3);

    button.hide();
    started[0]();
    advance(300ms);
    // A hidden button keeps an alpha of 0.01 and still takes the next tap.
    EXPECT_DOUBLE_EQ(button.element().alpha(), 0.01);
    tap(button.element());
    ASSERT_EQ(started.size(), 2U);

    started[1]();
    started[1]();
    EXPECT_FALSE(button.active());
}

TEST_F(Filling, ASliceStretchesItsMiddleAndKeepsTheOppositeEdge) {
    filler.createElements();
    const Group slice = filler.group("slice");
    EXPECT_EQ(slice.children()[0].width(), 20);
    // Cuts at 20 and 80 of 100 leave edges of 20 each, so the middle takes 160 - 40 = 120.
    EXPECT_EQ(slice.children()[4].width(), 120);

    sliceImage::changeSize(owner(), kit.log, slice, 200, 0ms, sliceImage::Side::Left);
    // The slice spans x 150 to 310 at first: growing to 200 on the left keeps 310 and moves the
    // left edge to 110.
    EXPECT_DOUBLE_EQ(slice.bounds().left, 110);
    EXPECT_DOUBLE_EQ(slice.bounds().right, 310);

    bool done = false;
    sliceImage::changeSize(owner(), kit.log, slice, 150, 100ms, sliceImage::Side::Top, [&] { done = true; });
    advance(100ms);
    EXPECT_TRUE(done);
    EXPECT_DOUBLE_EQ(slice.bounds().top, 130);
    EXPECT_DOUBLE_EQ(slice.bounds().bottom, 280);

    sliceImage::changeSize(owner(), kit.log, slice, 10, 0ms, sliceImage::Side::Right);
    // A size below that of the edges leaves both of them whole and a middle of 1: 20 + 1 + 20.
    EXPECT_DOUBLE_EQ(slice.width(), 41);

    const Group narrow = sliceImage::createImage(root, "images/popup5.png", {100, 40},
                                                 {{20, 10}, {80, 10}, {20, 30}, {80, 30}}, {30, 40});
    EXPECT_DOUBLE_EQ(narrow.width(), 40);
}

TEST_F(Filling, TextsAreFittedAndCutBetweenCharacters) {
    const std::string name = "Жанна Иванова";
    const double width = display().textWidth(name, "futurah", 12);
    EXPECT_EQ(customText::fontSize(display(), name, "futurah", width, 20), 12);
    EXPECT_EQ(customText::fontSize(display(), name, "futurah", 1, 20, 8), 8);
    // The minimum of 8 doesn't hold when the starting size, 5, is already below it: the size may
    // then fall to 1.
    EXPECT_EQ(customText::fontSize(display(), name, "futurah", 1, 5, 8), 1);

    EXPECT_EQ(customText::threeDotsText(display(), name, width + 20, "futurah", 12), name);
    // The name's exact width is already too little to keep it whole. Its letters take two bytes
    // each in UTF-8, so a cut by bytes could split one.
    EXPECT_THAT(customText::threeDotsText(display(), name, width, "futurah", 12),
                testing::AnyOf("Жанна Иванов...", "Жанна Ивано..."));
    EXPECT_EQ(customText::threeDotsText(display(), name, 5, "futurah", 12), "");
}

TEST_F(Filling, ALayoutTableCanBeForced) {
    const CTManager ipad(kit, kit.log, "ipad");
    EXPECT_EQ(ipad.getFrame("background", "scripts.menu_scene").w, 360);
    EXPECT_EQ(kit.layout.getFrame("background", "scripts.menu_scene").w, 320);
}

}  // namespace
}  // namespace game
