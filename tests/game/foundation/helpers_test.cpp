/*
 * Checks the text and table helpers, the display and build configuration and the log with literal
 * inputs and exact results. Configurations are built by hand from device descriptions, so no game
 * is launched. For the log tests the fixture is itself the console, and printed lines collect in a
 * vector.
 */
#include <gmock/gmock.h>

#include "engine/device/console.hpp"
#include "engine/device/device_info.hpp"
#include "game/foundation/config.hpp"
#include "game/foundation/display_config.hpp"
#include "game/foundation/font_distributor.hpp"
#include "game/foundation/log.hpp"
#include "game/foundation/table_helpers.hpp"
#include "game/foundation/text_helpers.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(TextHelpers, CountAndCutWholeCharacters) {
    EXPECT_EQ(qlen("Céline"), 6);
    // These three characters take 1, 3 and 2 bytes in UTF-8, so counting bytes would give 6.
    EXPECT_EQ(qlen("a€Ж"), 3);
    EXPECT_EQ(qsub("Céline", 2, 2), "é");
    EXPECT_EQ(qsub("Céline", 6, 6), "e");
    // A negative start counts from the end. Below, a range reaching past either end is cut to the
    // text, and a start beyond it gives an empty result.
    EXPECT_EQ(qsub("a€Ж", -2), "€Ж");
    EXPECT_EQ(qsub("abc", 0, 9), "abc");
    EXPECT_EQ(qsub("abc", 4), "");
    EXPECT_EQ(spelling("Tam é Zel"), "TAMéZEL");
}

TEST(TextHelpers, SplitGivesNoEmptyPieces) {
    EXPECT_THAT(split(" a \t b "), ElementsAre("a", "b"));
    // The second argument is a set of separator characters, not one separator string: the doubled
    // & and the = all cut.
    EXPECT_THAT(split("a&&b=c", "&="), ElementsAre("a", "b", "c"));
}

TEST(TextHelpers, APlaceholderIsFilledBySubstitutionOnly) {
    // Only %d is replaced. Handed to printf, the text's %s and %n would look for arguments that
    // are not there.
    EXPECT_EQ(fillPlaceholder("100%s for %d coins %n", 60), "100%s for 60 coins %n");
}

TEST(TableHelpers, RenderNestedValues) {
    const Json table = *Json::parse(R"({"id": "a\nb", "3rd": [1, true, "say \"hi\"", "it's \"so\""]})");
    const std::string text = tableToString(table);
    EXPECT_THAT(text, HasSubstr(R"(id="a\nb")"));
    // A key starting with a digit needs brackets. Text containing double quotes is put in single
    // quotes, unless it has both kinds; then the double quotes are escaped.
    EXPECT_THAT(text, HasSubstr(R"(["3rd"]={1,true,'say "hi"',"it's \"so\""})"));
}

TEST(DisplayConfiguration, FollowsTheModelAndThePixels) {
    // The rows sit on the limits. An iPad ignores its pixels, 640 by 961 is already tall while 960
    // is not, and other devices change between 1.72 and 1.721 times their width.
    const struct {
        const char* model;
        int width;
        int height;
        Size content;
    } cases[] = {{"iPad", 640, 1136, {360, 480}},
                 {"iPhone", 640, 961, {320, 568}},
                 {"iPod", 640, 960, {320, 480}},
                 {"Phone", 1000, 1721, {320, 570}},
                 {"Phone", 1000, 1720, {320, 512}}};
    for (const auto& [model, width, height, content] : cases) {
        const DeviceInfo device{.model = model, .pixelWidth = width, .pixelHeight = height};
        EXPECT_EQ(displayConfigFor(device).content, content) << model << " " << height;
    }
}

TEST(Configuration, KnowsTheBuild) {
    const Config apple({}, {.model = "iPhone", .targetStore = "amazon"});
    const Config amazon({}, {.model = "Tablet", .targetStore = "amazon"});
    const Config debug({.debug = true}, {.model = "iPad", .simulator = true});
    // The target store counts only off Apple devices: the iPhone keeps 15 although it names amazon
    // too. Debug overrides both with 999.
    EXPECT_THAT((std::array{apple.app_id, amazon.app_id, debug.app_id}), ElementsAre(15, 16, 999));
    EXPECT_TRUE(amazon.android && amazon.amazon && !apple.android && !apple.amazon);
    EXPECT_EQ(FontDistributor(apple).getFont("b"), "AvenirNext-Bold");
    EXPECT_EQ(FontDistributor(amazon).getFont("b"), "futurab");
    EXPECT_EQ(FontDistributor(debug).getFont("b"), "Arial");
}

struct Logging : testing::Test, Console {
    void print(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
};

TEST_F(Logging, AReleaseBuildPrintsOnlyWarningsAndErrors) {
    const Config config({}, {.model = "Phone"});
    const Log log(config, *this);
    // The result tells whether the line was printed, so a suppressed message gives false.
    EXPECT_FALSE(log("PROFILE", "x"));
    log.qPrint("x");
    EXPECT_TRUE(log("MAIN", "Download incentives", LogLevel::Warning));
    EXPECT_THAT(lines, ElementsAre("[MAIN] Download incentives"));
}

TEST_F(Logging, AnAppleBuildColoursAndPadsTheTagAndNamesTheCaller) {
    const Config config({.debug = true}, {.model = "iPhone"});
    const Log log(config, *this);
    log("MAIN", "x");
    log("WEBSERVICE", "y", LogLevel::Error);
    ASSERT_EQ(lines.size(), 2U);
    // Three spaces bring [MAIN] to nine columns; the longer [WEBSERVICE] gets none. Escape code 37
    // is white and 31, used for errors, is red.
    EXPECT_EQ(lines[0], "\x1b[1m\x1b[37m[MAIN]\x1b[0m   > x ");
    EXPECT_THAT(lines[1], testing::StartsWith("\x1b[1m\x1b[31m[WEBSERVICE]\x1b[0m> y \n\t\t\t"));
    // The caller's file must be this one, not the one in which the log is implemented.
    EXPECT_THAT(lines[1], HasSubstr("helpers_test.cpp:"));
}

}  // namespace
}  // namespace game
