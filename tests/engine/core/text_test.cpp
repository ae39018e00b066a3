/*
 * Checks how text from outside is split into characters, put into addresses, decoded and accepted
 * as a file name.
 */
#include <gmock/gmock.h>

#include "engine/core/url.hpp"
#include "engine/core/utf8.hpp"
#include "engine/device/file_ref.hpp"

namespace engine {
namespace {

TEST(Utf8, SplitsIntoWholeCharactersAndReplacesEachBadByte) {
    // The last two bytes begin a three-byte character that is cut off, so each is replaced on its
    // own.
    EXPECT_THAT(utf8::characters("aЯ\xff🎵\xe2\x82"),
                testing::ElementsAre("a", "Я", "\uFFFD", "🎵", "\uFFFD", "\uFFFD"));
    EXPECT_EQ(utf8::length("aЯ\xff🎵"), 4);
}

TEST(Url, OutsideTextStaysOneSegment) {
    EXPECT_EQ(urlOf("http://h/", {"a b/é?#", "v1.2", ""}), "http://h/a%20b%2F%C3%A9%3F%23/v1.2/");
    // The percent sign is escaped too, because %2E%2E still counts as ".." in an address.
    EXPECT_EQ(urlOf("http://h/", {"..", "."}), "http://h/%252E%252E/%252E");
}

TEST(Url, DecodingLeavesBrokenEscapesAlone) {
    EXPECT_EQ(percentDecode("%c3%A9%zz%4g%-1%4"), "é%zz%4g%-1%4");
}

TEST(PlainName, RefusesWhatCouldNameAnotherFile) {
    EXPECT_TRUE(isPlainName("Song_12-b.mp3"));
    for (const std::string& name : std::vector<std::string>{
             "", "..", ".hidden", "a/b", "a\\b", "é", {'a', '\0'}, std::string(300, 'a')}) {
        EXPECT_FALSE(isPlainName(name)) << name;
    }
}

}  // namespace
}  // namespace engine
