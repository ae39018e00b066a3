// The game installed as a player installs it: into a prefix that is then moved, and into ~/.local.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "program/virtual_screen.hpp"

namespace support {
namespace {

namespace fs = std::filesystem;

constexpr std::array iconSizes{16, 22, 24, 32, 48, 64, 128, 256};

std::string contentOf(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// The width and height that a PNG's header gives; nothing for what is no PNG.
std::pair<unsigned, unsigned> pngSize(const fs::path& file) {
    const std::string header = contentOf(file).substr(0, 24);
    if (!header.starts_with("\x89PNG\r\n\x1a\n") || header.size() < 24) return {};
    const auto number = [&](std::size_t at) {
        unsigned value = 0;
        for (std::size_t i = at; i < at + 4; ++i) value = value << 8U | static_cast<unsigned char>(header[i]);
        return value;
    };
    return {number(16), number(20)};
}

/// The value of a key of the menu entry, which has only the one group.
std::string entryValue(const std::string& entry, const std::string& key) {
    const std::string start = "\n" + key + "=";
    const auto at = entry.find(start);
    if (at == std::string::npos) return "";
    const auto from = at + start.size();
    return entry.substr(from, entry.find('\n', from) - from);
}

/// The program that an Exec value names: one word, perhaps quoted, as the menu reads it.
std::string execProgram(const std::string& value) {
    std::string unescaped;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size()) ++i;
        unescaped += value[i];
    }
    if (!unescaped.starts_with('"')) return unescaped;
    std::string word;
    for (std::size_t i = 1; i < unescaped.size() && unescaped[i] != '"'; ++i) {
        if (unescaped[i] == '\\') ++i;
        word += unescaped[i];
    }
    return word;
}

void install(const fs::path& prefix, const std::vector<std::string>& environment = {}) {
    Process install({PELLORA_CMAKE, "--install", PELLORA_BUILD_FOLDER, "--prefix", prefix}, environment);
    ASSERT_EQ(install.wait(), 0) << install.output() << install.errors();
}

class Installed : public testing::Test {
protected:
    void SetUp() override {
        const fs::path first = folder.path() / "first";
        ASSERT_NO_FATAL_FAILURE(install(first));
        fs::create_directories(prefix.parent_path());
        fs::rename(first, prefix);
    }

    // Beside the build, since the temporary folder may forbid running a program.
    const TemporaryFolder folder{fs::path(PELLORA_BUILD_FOLDER)};
    const fs::path prefix = folder.path() / "moved/prefix";
};

// Staged as a package is built, then put in its final place: the entry names the program there by its full
// path, which the menu finds though the folder is on no PATH.
TEST(StagedInstall, TheMenuEntryIsValidAndNamesTheFinalProgramAndItsIcon) {
    const TemporaryFolder folder{fs::path(PELLORA_BUILD_FOLDER)};
    const fs::path prefix = folder.path() / "final $prefix";
    const fs::path stage = folder.path() / "stage";
    ASSERT_NO_FATAL_FAILURE(install(prefix, {"DESTDIR=" + stage.string()}));
    fs::rename(stage / prefix.relative_path(), prefix);

    const fs::path entry = prefix / "share/applications/pellora.desktop";
    Process validator({"desktop-file-validate", entry});
    EXPECT_EQ(validator.wait(), 0);
    EXPECT_EQ(validator.output() + validator.errors(), "");

    const std::string content = contentOf(entry);
    const fs::path program = execProgram(entryValue(content, "Exec"));
    EXPECT_EQ(program, prefix / "bin/pellora");
    EXPECT_EQ(access(program.c_str(), X_OK), 0) << program;
    const std::string icon = entryValue(content, "Icon") + ".png";
    for (const unsigned size : iconSizes) {
        const std::string folder = fmt::format("{0}x{0}", size);
        EXPECT_EQ(pngSize(prefix / "share/icons/hicolor" / folder / "apps" / icon), std::pair(size, size))
            << folder;
    }
}

TEST_F(Installed, TheMovedGameServesItsOwnDataAndReachesItsHomeScreen) {
    // In the installed copy only, one playlist's picture becomes another's: what the game fetches tells
    // which copy it serves.
    const fs::path served = prefix / "share/games/pellora/stand_ins/catalogue/files";
    fs::copy_file(served / "5/thumbnail.png", served / "6/thumbnail.png",
                  fs::copy_options::overwrite_existing);

    const VirtualScreen screen;
    const TemporaryFolder documents;
    Process game({prefix / "bin/pellora", "--documents", documents.path()}, {screen.variable()});
    // The home screen's grid fetches the pictures of the playlists.
    const fs::path fetched = documents.path() / "songs/6/thumbnail.png";
    ASSERT_TRUE(eventually([&] { return exists(fetched) || !game.running(); }));
    ASSERT_TRUE(game.running()) << game.errors();
    const std::string window = screen.findWindow();
    EXPECT_TRUE(eventually([&] { return screen.isPainted(window); }));
    EXPECT_TRUE(contentOf(fetched) == contentOf(served / "5/thumbnail.png"))
        << "It served the build's picture";

    game.signal(SIGTERM);
    EXPECT_EQ(game.wait(), 0) << game.errors();
}

/// The names of the files that are not the same in both.
std::vector<std::string> changes(const FolderContent& before, const FolderContent& after) {
    std::vector<std::string> names;
    for (const auto& [name, content] : before) {
        const auto found = after.find(name);
        if (found == after.end() || found->second != content) names.push_back(name);
    }
    for (const auto& [name, content] : after) {
        if (!before.contains(name)) names.push_back(name);
    }
    return names;
}

/// Installed as the README says, into ~/.local, and played with the saves in their default folder.
class InstalledAtHome : public testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(install(home / ".local")); }

    /// Until the home screen has fetched its pictures, and then ended as the desktop ends it.
    void play() {
        const VirtualScreen screen;
        Process game({home / ".local/bin/pellora"},
                     {screen.variable(), "HOME=" + home.string(), "XDG_DATA_HOME="});
        ASSERT_TRUE(eventually([&] { return exists(saves / "songs/6/thumbnail.png") || !game.running(); }));
        ASSERT_TRUE(game.running()) << game.errors();
        EXPECT_TRUE(eventually([&] { return screen.isPainted(screen.findWindow()); }));
        game.signal(SIGTERM);
        EXPECT_EQ(game.wait(), 0) << game.errors();
    }

    const TemporaryFolder folder{fs::path(PELLORA_BUILD_FOLDER)};
    const fs::path home = folder.path() / "home";
    const fs::path saves = home / ".local/share/pellora";
};

TEST_F(InstalledAtHome, ClearingTheSavesLeavesAGameThatStartsAfresh) {
    ASSERT_NO_FATAL_FAILURE(play());
    ASSERT_TRUE(exists(saves / "quiz_profile"));
    fs::remove_all(saves);
    ASSERT_NO_FATAL_FAILURE(play());
    EXPECT_TRUE(exists(saves / "quiz_profile"));
}

TEST_F(InstalledAtHome, InstallingAgainOverAPlayedGameChangesNoSave) {
    ASSERT_NO_FATAL_FAILURE(play());
    const FolderContent played = readFolder(saves);
    ASSERT_TRUE(played.contains("songs/song_categories"));
    ASSERT_NO_FATAL_FAILURE(install(home / ".local"));
    EXPECT_THAT(changes(played, readFolder(saves)), testing::IsEmpty());
}

}  // namespace
}  // namespace support
