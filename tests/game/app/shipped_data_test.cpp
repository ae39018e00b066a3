// Holds the shipped data against the code. What is asked for under a computed name is caught by the other
// tests, each of which fails on a missing asset; the tables are alike, so one device speaks for all.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include "game/foundation/foundation.hpp"
#include "support/device_test.hpp"

namespace game {
namespace {

using Names = std::set<std::string>;

/// The first group of every match in the game's sources, searching from each place where `start` stands.
Names namedInCode(const std::string& start, const std::string& pattern) {
    // This is a plain text search, not a parse, so a name in a comment of the sources counts as
    // much as one in a call.
    const std::regex expression(pattern);
    Names names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(PELLORA_GAME_SOURCES)) {
        if (!entry.is_regular_file()) continue;
        std::string code;
        // Ordinary source text holds no NUL, so this delimiter reads the whole file in one go.
        std::getline(std::ifstream(entry.path()), code, '\0');
        // Going on one character further, and not behind the match, also finds a start that lies
        // within the 200 characters just searched.
        for (auto at = code.find(start); at != std::string::npos; at = code.find(start, at + 1)) {
            const std::string rest = code.substr(at, 200);
            std::smatch match;
            // match_continuous ties the match to the place where `start` stands; without it, one
            // place could pick up the name from a later call.
            if (std::regex_search(rest, match, expression, std::regex_constants::match_continuous)) {
                names.insert(match[1]);
            }
        }
    }
    // With no names, the loops in the tests would check nothing and pass, so a pattern that no
    // longer fits the code fails here.
    EXPECT_FALSE(names.empty()) << start;
    return names;
}

/// What a layout table holds: the path to each of its values, its frames, and what those name.
struct Contents {
    explicit Contents(const Json& table) { add("", table); }

    void add(const std::string& path, const Json& value) {
        for (const Json& item : value.items()) {
            // A list item goes by its `_name` and not by its index, so two tables may order their
            // items differently and still agree. An item without a name is skipped with all it
            // holds.
            if (const auto name = item["_name"].text()) addFrame(path, *name, item);
        }
        for (const auto& [key, member] : value.members()) {
            const std::string text = member.text().value_or("");
            if (text.starts_with("images/")) images.insert(text);
            if (key == "text" || (key == "label" && value["_type"].text() == "button")) strings.insert(text);
            addFrame(path, key, member);
        }
        // A `text` that is empty or not a string was inserted as "", which is no key to look up.
        strings.erase("");
    }

    void addFrame(const std::string& path, const std::string& name, const Json& value) {
        // At the top level, an item `play` with a member `x` gives "/play" and "/play/x", as add()
        // and addFrame() call each other down the tree.
        paths.insert(path + "/" + name);
        if (value.isObject()) frames.insert(name);
        add(path + "/" + name, value);
    }

    Names paths;
    Names frames;
    Names images;
    Names strings;
};

struct ShippedData : support::DeviceTest {
    Contents layout(const std::string& table) {
        return Contents(files().readJson("data/conf/conf_" + table + ".json"));
    }
    Json strings(const std::string& language) {
        return files().readJson("data/strings_" + language + ".json");
    }

    const Names tables{"iphone", "iphone5", "ipad", "android_phone", "android_tablette"};
};

TEST_F(ShippedData, EveryLayoutTableHasEveryFrame) {
    // The literal must be the whole argument: Frame("title") gives title, while Frame("slot" + n)
    // gives nothing.
    const Names asked = namedInCode("Frame(", R"re(Frame\(\s*"(\w+)"\s*[,)])re");
    const Names reference = layout("iphone").paths;
    for (const auto& table : tables) {
        const Contents contents = layout(table);
        // The sets must be equal, so a path the reference lacks fails just as a missing one does.
        EXPECT_THAT(contents.paths, testing::ContainerEq(reference)) << table;
        for (const auto& name : asked) EXPECT_TRUE(contents.frames.contains(name)) << table << ": " << name;
    }
}

TEST_F(ShippedData, EveryImageAndSoundExists) {
    Names images = namedInCode("\"images/", R"re("(images/[\w/]+\.png)")re");
    for (const auto& table : tables) images.merge(layout(table).images);
    for (const auto& image : images) {
        // From "images/a/b.png" comes the stem "images/a/b", and then one file for each of the
        // three scales.
        const std::string stem = image.substr(0, image.rfind('.'));
        for (const char* ending : {".png", "@2x.png", "@4x.png"}) {
            EXPECT_TRUE(files().exists(stem + ending)) << stem << ending;
        }
    }
    for (const auto& sound : namedInCode("\"audio/", R"re("(audio/[\w/]+\.\w+)")re")) {
        EXPECT_NE(platform().audio.loadSound(sound), nullptr) << sound;
    }
}

TEST_F(ShippedData, EveryLanguageHasEveryText) {
    const Json english = strings("en");
    Names keys = namedInCode("getText(", R"re(getText\(\s*"(\w+)"\s*\))re");
    for (const auto& table : tables) keys.merge(layout(table).strings);
    // English adds its own keys, so a text that no source names must still be translated. A key
    // that stands in another language alone goes unnoticed.
    for (const auto& member : english.members()) keys.insert(member.first);

    const auto hasPlaceholder = [](const Json& text) { return text.dump().find("%d") != std::string::npos; };
    for (const char* language : {"en", "fr", "de", "ru"}) {
        const Json table = strings(language);
        for (const auto& key : keys) {
            EXPECT_TRUE(table[key].text()) << language << ": " << key;
            // A number is to be put into the text in every language or in none.
            EXPECT_EQ(hasPlaceholder(table[key]), hasPlaceholder(english[key])) << language << ": " << key;
        }
    }
}

TEST_F(ShippedData, AnAlertWithOnlyOkAsksNoQuestion) {
    // `[^;]*?` stays within the statement and stops at the first literal getText, so one alert
    // gives one key.
    const Names popped = namedInCode("cAlert.pop(", R"re(cAlert\.pop\([^;]*?getText\(\s*"(\w+)"\s*\))re");
    // These known alerts show that the pattern still reads the calls as they are written.
    EXPECT_THAT(popped, testing::IsSupersetOf({"failed_share", "no_level", "pb_sample_song"}));
    for (const char* language : {"en", "fr", "de", "ru"}) {
        const Json table = strings(language);
        for (const auto& key : popped) {
            EXPECT_EQ(table[key].text().value_or("").find('?'), std::string::npos) << language << ": " << key;
        }
    }
}

TEST_F(ShippedData, NoLineEndsAfterANumberOrBeforePunctuationThatStandsApart) {
    // A text that starts with a space follows a number that the code puts before it.
    const std::regex parted(R"re((\d|%d) |^ | (\?|!|:|;|»))re");
    // Ordinary spaces are where a line may break, so "3 songs" and "Ready ?" both fail. The »
    // takes two bytes in UTF-8, which works as an alternative of its own but would be split in a
    // bracket class.
    for (const char* language : {"en", "fr", "de", "ru"}) {
        const Json table = strings(language);
        for (const auto& [key, text] : table.members()) {
            EXPECT_FALSE(std::regex_search(text.text().value_or(""), parted)) << language << ": " << key;
        }
    }
}

}  // namespace
}  // namespace game
