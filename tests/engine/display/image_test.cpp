/*
 * Draws pictures through the display and checks the resulting window pixels, covering tint,
 * variants, filtering, decoding, masks and captures. The fixture's picture and halves write a
 * small PNG among the documents and hand back its reference, so a test chooses the exact source
 * pixels. Positions and colorAt use content units, while pixels() is indexed in window pixels, two
 * to a unit until a test resizes the window. A box is given by its centre and size, so 40 wide at
 * x 50 spans 30 to 70. Several tests depend on what happens before the first draw, so the order of
 * file writes, creation and drawing matters.
 */
#include "desktop/graphics/sdl_renderer.hpp"
#include "desktop/host/machine.hpp"
#include "drawing_test.hpp"
#include "engine/device/files.hpp"
#include "support/temporary_folder.hpp"

namespace engine {
namespace {

using Images = DrawingTest;

TEST_F(Images, AreTintedFadedAndFlipped) {
    const auto image = Image::create(stage(), halves("a.png", 40, white, blue), {50, 50});
    // The fill multiplies the picture's colours. White becomes magenta on the left half, and blue
    // times (1, 0, 1) stays blue, which the flipped image shows below.
    image.setFill({1, 0, 1});
    EXPECT_THAT(colorAt({35, 50}), Looks(Color{1, 0, 1}));
    EXPECT_THAT(colorAt({25, 50}), Looks(black));

    image.setScale(-1, 1);
    image.setAlpha(0.5);
    // The flip brings the blue half to x 35, and alpha 0.5 over black halves it. The magenta half,
    // now on the right, becomes (0.5, 0, 0.5).
    EXPECT_THAT(colorAt({35, 50}), Looks(Color{0, 0, 0.5}));
    EXPECT_THAT(colorAt({65, 50}), Looks(Color{0.5, 0, 0.5}));
}

TEST_F(Images, PartlyTransparentPixelsCoverByTheirAlpha) {
    Shape::rect(stage(), {50, 50, 100, 100}, red);
    Image::create(stage(), picture("veil.png", 20, Color{1, 1, 1, 0.5}), {50, 50});
    // White at alpha 0.5 over red gives 0.5 + 0.5 × 1 = 1 for red, and 0.5 + 0 for green and blue.
    EXPECT_THAT(colorAt({50, 50}), Looks(Color{1, 0.5, 0.5}));
}

TEST_F(Images, ShowTheVariantThatSuitsTheWindowAtOneSize) {
    picture("a@2x.png", 40, green);
    const auto image = Image::create(stage(), picture("a.png", 20, red), {50, 50});
    Image::create(stage(), picture("plain.png", 20, blue), {10, 10});
    // The 40 pixel variant is the one drawn, yet the size in content units comes from the 20 pixel
    // file, so layout does not depend on the variant chosen.
    EXPECT_EQ(image.width(), 20);
    EXPECT_THAT(colorAt({50, 50}), Looks(green));
    EXPECT_THAT(colorAt({10, 10}), Looks(blue));

    // At 100 pixels for 100 units the plain file has enough detail, so the same image object must
    // switch from green to red without being created again.
    machine().renderer().resize(100, 100);
    EXPECT_THAT(colorAt({50, 50}), Looks(red));
}

TEST_F(Images, NeitherAliasWhenSmallNorGetDarkFringesWhenLarge) {
    Shape::rect(stage(), {50, 50, 100, 100});
    const auto stripes = picture("stripes.png", 400, [](int x, int) { return x % 4 < 2 ? white : black; });
    // 400 picture pixels go into 43 units, or 86 window pixels, about 4.7 to one. A stripe period
    // of 4 is thus narrower than a window pixel, and proper averaging gives even grey where
    // skipping pixels would give bands.
    Image::create(stage(), stripes, {50, 25, 43, 43});
    // Four pixels are stretched over 160, so the change from white to transparent is a wide blend.
    // On the white square it has to stay white throughout; any colour leaking from the transparent
    // half would darken it.
    Image::create(stage(), halves("edge.png", 4, white, transparent), {50, 75, 80, 40});

    const auto frame = pixels();
    for (int x = 60; x < 140; ++x) {
        ASSERT_THAT(frame.at(x, 50), Looks(grey)) << x;
        ASSERT_THAT(frame.at(x, 150), Looks(white)) << x;
    }
}

TEST_F(Images, StretchedPartsMeetWithoutSeamOrBleed) {
    const auto sheet = halves("sheet.png", 8, red, green);
    const auto group = Group::create(stage(), {50.25, 50});
    for (const double side : {0, 1}) {
        const auto part = Image::createPart(group, sheet, {8, 8}, {4 * side, 0, 4 * side + 4, 8});
        // Anchor 1 puts the left part's right edge on the group's origin, and anchor 0 puts the
        // right part's left edge there, so the two touch whatever the scale.
        part.setAnchor(1 - side, 0.5);
        part.setSize({33.3, 20});
    }
    group.setScale(1.13);

    const auto frame = pixels();
    // The join lies at 50.25 units, or 100.5 pixels, in the middle of pixel 100. That pixel must
    // be wholly red: black would be a seam, and a mix of red and green would be bleeding from the
    // neighbouring part of the sheet.
    for (int x = 30; x < 170; ++x) ASSERT_THAT(frame.at(x, 100), Looks(x <= 100 ? red : green)) << x;
}

TEST_F(Images, WhatDoesNotDecodeGivesAnEmptyHandleAndIsReported) {
    picture("whole.png", 64, [](int x, int y) { return Color{x / 64.0, y / 64.0, x * y % 7 / 7.0}; });
    const std::string whole = *readDocument("whole.png");
    std::string huge = whole;
    // A PNG holds its width and height in these eight bytes, so the file claims another size while
    // its pixel data stays as it was. The length must be passed because the literal contains zero
    // bytes, at which a plain C string would end.
    huge.replace(16, 8, "\0\0\x70\0\0\0\x70\0", 8);
    int reports = 0;
    display().imageFailed().connect(owner(), [&](const FileRef&) { ++reports; });

    for (const std::string& content :
         {std::string(), std::string("<html>Not found</html>"), whole.substr(0, whole.size() / 2), huge,
          std::string("\xff\xd8\xff")}) {
        writeDocument("bad.png", content);
        EXPECT_FALSE(Image::create(stage(), inDocuments("bad.png")));
    }
    EXPECT_FALSE(Image::create(stage(), "missing.png"));
    // Five bad contents and one missing file make six. The five share one name, so a failure must
    // be reported again when the file has been rewritten.
    EXPECT_EQ(reports, 6);
}

TEST_F(Images, AreKnownByTheirContent) {
    const FileRef jpeg = "stand_ins/social/avatars/1.jpg";
    writeDocument("misnamed.png", files().read(jpeg).value());
    const auto decoded = Image::create(stage(), inDocuments("misnamed.png"));
    const auto fromHeader = Image::create(stage(), jpeg);
    // Guards the comparison below, which two images without any size could also pass.
    EXPECT_GT(decoded.width(), 0);
    EXPECT_EQ(fromHeader.bounds(), decoded.bounds());
}

TEST_F(Images, AReplacedFileShowsInNewImagesOnly) {
    Image::create(stage(), picture("cover.png", 20, red), {20, 50});
    Image::create(stage(), picture("cover.png", 20, green), {80, 50});
    // Both images must show their own content although the name was reused and the file is gone
    // before the first colour is read.
    removeDocument("cover.png");
    EXPECT_THAT(colorAt({20, 50}), Looks(red));
    EXPECT_THAT(colorAt({80, 50}), Looks(green));
}

TEST_F(Images, AResourceIsDecodedWhenFirstDrawnAndKeptWhileObjectsComeAndGo) {
    const support::TemporaryFolder resources;
    setup().resources = resources.path();
    // What is loaded for the first frame is decoded at once instead.
    display().draw();
    const auto paint = [&](Color color) {
        savePicture(resources.path() / "a.png", 20, [color](int, int) { return color; });
    };
    paint(red);
    auto image = Image::create(stage(), "a.png", {50, 50});
    // The file changes between creation and first drawing. Green on the screen therefore proves
    // that the pixels were read at the draw, not at creation.
    paint(green);
    EXPECT_THAT(colorAt({50, 50}), Looks(green));

    paint(blue);
    image.remove();
    image = Image::create(stage(), "a.png", {50, 50});
    // The file is blue by now, but the picture decoded earlier is still held, even though no
    // object used it for a moment.
    EXPECT_THAT(colorAt({50, 50}), Looks(green));

    image.remove();
    for (int frame = 0; frame < 60; ++frame) {
        // Without this, draw would have nothing new to show and no frame would pass. Sixty frames
        // without a user are enough for the picture to be dropped, so the next image reads the
        // blue file.
        display().invalidate();
        display().draw();
    }
    Image::create(stage(), "a.png", {50, 50});
    EXPECT_THAT(colorAt({50, 50}), Looks(blue));
}

TEST_F(Images, APictureDecodedAheadAtASmallSizeIsSharpWhenItIsShownLarger) {
    const auto stripes = picture("stripes.png", 400, [](int x, int) { return x % 4 < 2 ? white : black; });
    // Just below the window, at a quarter of its pixels.
    const auto image = Image::create(stage(), stripes, {50, 126, 50, 50});
    display().invalidate();
    display().draw();

    image.moveTo({100, 50});
    image.setSize({200, 200});
    const auto frame = pixels();
    // At 200 units the picture covers 400 pixels from the window's left edge, one to one, so
    // column x of the window is column x of the picture. Enlarging the earlier small decode would
    // leave grey here.
    for (int x = 100; x < 140; ++x) ASSERT_THAT(frame.at(x, 100), Looks(x % 4 < 2 ? white : black)) << x;
}

TEST_F(Images, OverlapsKeepTheirOrderWhileDrawsOfOnePictureAreGathered) {
    const auto reds = picture("red.png", 8, red);
    const auto greens = picture("green.png", 8, green);
    Image::create(stage(), reds, {20, 50, 20, 20});
    Image::create(stage(), greens, {30, 50, 20, 20});
    Image::create(stage(), greens, {70, 50, 20, 20});
    Image::create(stage(), reds, {80, 50, 20, 20});
    EXPECT_THAT(colorAt({15, 50}), Looks(red));
    // Both pairs overlap, at 20 to 30 and at 70 to 80, with opposite colours on top. Drawing all
    // reds together, first or last, would get one of the two wrong.
    EXPECT_THAT(colorAt({25, 50}), Looks(green));
    EXPECT_THAT(colorAt({65, 50}), Looks(green));
    EXPECT_THAT(colorAt({75, 50}), Looks(red));
}

TEST_F(Images, MaskedImagesOfOneSizeTakeNothingFromEachOther) {
    const auto mask = picture("mask.png", 32, white);
    const auto turned = Image::create(stage(), picture("red.png", 8, red), {25, 25, 32, 32});
    const auto alsoTurned = Image::create(stage(), picture("green.png", 8, green), {75, 75, 32, 32});
    turned.setMask(mask);
    alsoTurned.setMask(mask);
    turned.setRotation(30);
    alsoTurned.setRotation(-30);

    const auto frame = pixels();
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const Color color = frame.at(x, y);
            // Turned by 30 degrees, a 32 unit square reaches 16 × (0.866 + 0.5) = 21.9 units from
            // its centre, so each image stays in its own quarter. Green in the upper left quarter,
            // or red elsewhere, would come from the other image's masking.
            ASSERT_LT(x < 100 && y < 100 ? color.g : color.r, 0.02) << x << ", " << y;
        }
    }
}

TEST_F(Images, AMaskHasItsOwnSizeAndFollowsOffsetAndScale) {
    Shape::rect(stage(), {50, 50, 100, 100}, blue);
    const auto image = Image::create(stage(), picture("a.png", 8, red), {50, 50, 80, 80});
    image.setMask(halves("mask.png", 40, white, black));
    EXPECT_THAT(colorAt({40, 50}), Looks(red));
    EXPECT_THAT(colorAt({60, 50}), Looks(blue));
    // The image itself reaches from 10 to 90, but the mask spans 30 to 70, and what lies outside
    // the mask is hidden as if it were black.
    EXPECT_THAT(colorAt({20, 50}), Looks(blue));

    image.setMaskOffset({15, 0});
    EXPECT_THAT(colorAt({40, 50}), Looks(blue));
    // The mask now spans 45 to 85 with its white half at 45 to 65, so 40 has left it and 60 has
    // entered it.
    EXPECT_THAT(colorAt({60, 50}), Looks(red));

    image.setMaskScale(2.5, 1);
    // Scaling widens the mask to 100 units about x 65, with white from 15 to 65. Its height stays
    // 30 to 70, which is why y 20 is still hidden.
    EXPECT_THAT(colorAt({20, 50}), Looks(red));
    EXPECT_THAT(colorAt({20, 20}), Looks(blue));

    // Both the picture and its mask have to be made again after their textures are gone.
    machine().renderer().discardTextures();
    display().invalidate();
    EXPECT_THAT(colorAt({20, 50}), Looks(red));
}

TEST_F(Images, AMaskedGroupFollowsItsChildrenAndMayHoldAnotherMask) {
    const auto group = Group::create(stage(), {50, 50});
    const auto child = Shape::rect(group, {0, 0, 100, 100}, red);
    child.setMask(picture("lower.png", 80, [](int, int y) { return y < 40 ? black : white; }));
    group.setMask(halves("mask.png", 80, white, grey));
    EXPECT_THAT(colorAt({30, 30}), Looks(black));
    EXPECT_THAT(colorAt({30, 70}), Looks(red));
    // The child's mask lets its lower half through and the group's mask halves the right side, so
    // red ends at 0.5 here. The two masks multiply.
    EXPECT_THAT(colorAt({70, 70}), Looks(Color{0.5, 0, 0}));

    child.setFill(green);
    group.setRotation(180);
    // After half a turn this point shows what was at (30, 70), the fully visible lower left
    // quarter, now in the child's new colour.
    EXPECT_THAT(colorAt({70, 30}), Looks(green));
}

TEST_F(Images, ACaptureKeepsWhatTheStageShowedAndMayBeBlurred) {
    const auto scenery = Group::create(stage());
    Shape::rect(scenery, {25, 50, 50, 100}, red);
    Shape::rect(scenery, {75, 50, 50, 100}, green);
    // Lies over the captured area but on another layer, so a capture of the stage must not contain
    // its blue.
    const auto sheet = Shape::rect(display().systemLayer(), {50, 50, 100, 100}, blue);
    display().capture(stage(), {0, 0, 100, 50});
    display().capture(stage(), {0, 50, 100, 100}, {28, 140});
    // Removing the sources leaves the captures alone on the stage, so the colours below can come
    // from nowhere else.
    scenery.remove();
    sheet.remove();

    // One window pixel on either side of the border at 50, which the plain capture must keep
    // sharp.
    EXPECT_THAT(colorAt({49.5, 25}), Looks(red));
    EXPECT_THAT(colorAt({50.5, 25}), Looks(green));
    // At the outer edge a blur has no neighbours on one side. The colour must stay full red there
    // and not fade towards black.
    EXPECT_THAT(colorAt({0, 75}), Looks(red));
    EXPECT_THAT(colorAt({50, 75}), Looks(Color{0.5, 0.5, 0}));
    EXPECT_NEAR(colorAt({42, 75}).g, 0.17, 0.07);
    EXPECT_THAT(colorAt({99, 99}), Looks(green));
}

}  // namespace
}  // namespace engine
