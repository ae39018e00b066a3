/*
 * Draws shapes, images and groups on a small stage and reads the pixels back, or asks whether a
 * draw was needed at all. Other tests measure groups and follow handles past the removal of their
 * objects and the end of the display. Positions are in content units, while a frame is read in
 * pixels.
 */
#include "desktop/graphics/sdl_renderer.hpp"
#include "desktop/host/machine.hpp"
#include "drawing_test.hpp"

namespace engine {
namespace {

using Drawing = DrawingTest;

TEST_F(Drawing, AConcavePolygonShowsItsImageAcrossItsBoundingBox) {
    const auto image = halves("a.png", 40, red, green);
    // Three quarters of a square, once in each direction.
    std::vector<Point> corners{{0, 0}, {-40, 0}, {-40, 40}, {40, 40}, {40, -40}, {0, -40}};
    for (int direction = 0; direction < 2; ++direction) {
        const auto polygon = Shape::polygon(stage(), {50, 50}, corners, image);
        // The corners span 10 to 90 both ways, so the image changes colour at x = 50. This point
        // lies in the missing upper left quarter and shows the background.
        EXPECT_THAT(colorAt({45, 45}), Looks(black));
        EXPECT_THAT(colorAt({30, 70}), Looks(red));
        EXPECT_THAT(colorAt({55, 30}), Looks(green));
        EXPECT_THAT(colorAt({70, 70}), Looks(green));
        polygon.remove();
        std::ranges::reverse(corners);
    }
}

TEST_F(Drawing, ACircleHasItsAreaAndASmoothEdge) {
    Shape::circle(stage(), {50, 50}, 20);
    const auto frame = pixels();
    double area = 0;
    int partlyCovered = 0;
    for (int i = 0; i < frame.width * frame.height; ++i) {
        // The circle is light on black, so its red value serves as coverage and the sum is the
        // area in pixels. A radius of 20 units is 40 pixels, which gives about 5027.
        const double coverage = frame.at(i % frame.width, i / frame.width).r;
        area += coverage;
        if (coverage > 0.1 && coverage < 0.9) ++partlyCovered;
    }
    EXPECT_NEAR(area, 3.1416 * 40 * 40, 25);
    EXPECT_GT(partlyCovered, 150);
}

TEST_F(Drawing, ContentIsLetterboxedAndGroupsClip) {
    // The square content fits at one pixel per unit, which leaves a bar of 100 pixels on either
    // side: content x = 0 is pixel 100.
    machine().renderer().resize(300, 100);
    Shape::rect(stage(), {50, 50, 900, 900}, blue);
    // Centred on (50, 50), the group covers 20 to 80 across and 40 to 60 down, so its first red
    // pixel is (120, 40).
    const auto window = Group::createSized(stage(), {50, 50, 60, 20});
    window.setClipped(true);
    Shape::rect(window, {0, 0, 900, 900}, red);

    auto frame = pixels();
    EXPECT_THAT(frame.at(99, 50), Looks(black));
    EXPECT_THAT(frame.at(100, 50), Looks(blue));
    EXPECT_THAT(frame.at(120, 40), Looks(red));
    EXPECT_THAT(frame.at(120, 39), Looks(blue));
    EXPECT_THAT(frame.at(200, 50), Looks(black));
    EXPECT_EQ(display().toContent({150, 20}), (Point{50, 20}));

    // The clip turns with the group and now runs from upper left to lower right.
    window.setRotation(45);
    frame = pixels();
    EXPECT_THAT(frame.at(165, 65), Looks(red));
    EXPECT_THAT(frame.at(165, 35), Looks(blue));
}

TEST_F(Drawing, OnlyAVisibleChangeCostsAFrame) {
    const auto covered = Shape::circle(stage(), {50, 50}, 10);
    const auto cover = Image::create(stage(), picture("a.png", 8, blue), {50, 50, 100, 100});
    const auto hiddenGroup = Group::create(stage());
    hiddenGroup.setAlpha(0);
    const auto hidden = Shape::circle(hiddenGroup, {50, 50}, 10);
    const auto offScreen = Shape::circle(stage(), {500, 50}, 10);
    const auto shown = Shape::circle(stage(), {50, 50}, 10);
    EXPECT_TRUE(display().draw());

    // One lies under an opaque image, one in a group with no alpha and one outside the content, so
    // changing them must not cause a draw.
    for (const Object& object : {covered, hidden, offScreen}) {
        object.moveBy({1, 1});
        object.setFill(red);
        EXPECT_FALSE(display().draw());
    }
    shown.moveTo(shown.position());
    EXPECT_FALSE(display().draw());

    // The changes build on each other: the group has to be visible before bringing it to the front
    // can alter the picture.
    const Callback changes[] = {
        [&] { shown.setFill(green); },   [&] { hiddenGroup.setAlpha(1); },
        [&] { hiddenGroup.toFront(); },  [&] { offScreen.setX(50); },
        [&] { cover.setAlpha(0.9); },    [&] { shown.remove(); },
        [&] { display().invalidate(); }, [&] { machine().renderer().resize(90, 90); }};
    for (const Callback& change : changes) {
        change();
        EXPECT_TRUE(display().draw()) << &change - changes;
        EXPECT_FALSE(display().draw()) << &change - changes;
    }
}

TEST_F(Drawing, GroupsMeasureTheirChildrenThroughAnchorScaleAndRotation) {
    const auto group = Group::create(stage(), {10, 20});
    Group::create(group, {-50, -50});
    const auto bar = Shape::rect(group, {30, 0, 20, 4});
    bar.setAnchor(0, 0);
    group.setScale(2);
    EXPECT_EQ(group.width(), 20);
    // The bar spans 30 to 50 and 0 to 4 in the group. Doubled and moved by (10, 20), that is 70 to
    // 110 and 20 to 28; the empty child group adds nothing.
    EXPECT_EQ(group.bounds(), (Bounds{70, 20, 110, 28}));

    // The bar turns about its anchored corner and now spans 26 to 30 across and 0 to 20 down, so
    // left is 10 + 2 * 26 = 62 and bottom is 20 + 2 * 20 = 60.
    bar.setRotation(90);
    EXPECT_NEAR(group.bounds().left, 62, 1e-9);
    EXPECT_NEAR(group.bounds().bottom, 60, 1e-9);
}

TEST_F(Drawing, RemovalFreesListenersAndAttachmentsAndHandlesOutliveTheDisplay) {
    const auto group = Group::create(stage());
    const auto child = Group::create(group);
    // Would put the group inside its own child; the call changes nothing, as the parent shows.
    child.insert(group);
    EXPECT_EQ(group.parent(), stage());

    const auto state = std::make_shared<int>();
    child.attach(state);
    // The listener holds a handle to the object it listens on, and removal has to free it all the
    // same.
    const Task listening = child.onTap(owner(), [state, child] {});
    group.remove();
    EXPECT_FALSE(child);
    EXPECT_FALSE(listening.pending());
    EXPECT_EQ(state.use_count(), 1);
    EXPECT_FALSE(Shape::circle(child, {}, 1));

    const auto survivor = Image::create(stage(), picture("a.png", 8, red), {50, 50});
    survivor.attach(state);
    display().draw();
    switchOff();
    survivor.setX(3);
    EXPECT_EQ(survivor.x(), 0);
    EXPECT_EQ(state.use_count(), 1);
}

}  // namespace
}  // namespace engine
