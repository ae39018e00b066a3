// What ./play, ./check and .ci/run share: how they configure and build.

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "program/process.hpp"

namespace support {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, const std::string& content) {
    std::ofstream(file) << content;
}

/// Where CMake says that the cache of a build folder was made.
fs::path cacheMadeIn(const fs::path& build) {
    std::ifstream cache(build / "CMakeCache.txt");
    const std::string key = "CMAKE_CACHEFILE_DIR:INTERNAL=";
    for (std::string line; std::getline(cache, line);) {
        if (line.starts_with(key)) return line.substr(key.size());
    }
    return {};
}

/// Builds as the commands do, from the root of a clone; says whether that succeeded.
bool build(const fs::path& clone) {
    Process builder({"bash", "-c", "cd \"$0\" && source \"$1\" && build default build", clone,
                     PELLORA_SOURCE_FOLDER "/cmake/scripts/setup.sh"});
    const int status = builder.wait();
    EXPECT_EQ(status, 0) << builder.output() << builder.errors();
    return status == 0;
}

/// A project that builds a file `made` in its build folder.
void writeProject(const fs::path& clone) {
    write(clone / "CMakePresets.json", R"({"version": 6,
        "configurePresets": [{"name": "default", "generator": "Ninja", "binaryDir": "${sourceDir}/build"}],
        "buildPresets": [{"name": "default", "configurePreset": "default"}]})");
    // A glob that is checked at each build, as the project's own lists have.
    write(clone / "CMakeLists.txt", R"(cmake_minimum_required(VERSION 3.25)
        project(moved NONE)
        file(GLOB lists CONFIGURE_DEPENDS *.txt)
        add_custom_command(OUTPUT made COMMAND "${CMAKE_COMMAND}" -E touch made)
        add_custom_target(everything ALL DEPENDS made))");
}

TEST(Commands, BuildAMovedCloneWhereItNowIsAndNothingWhereItWas) {
    const TemporaryFolder folder;
    const fs::path first = folder.subfolder("first");
    writeProject(first);
    ASSERT_TRUE(build(first));

    const fs::path second = folder.path() / "second";
    fs::rename(first, second);
    fs::remove(second / "build/made");
    build(second);
    EXPECT_TRUE(exists(second / "build/made"));
    EXPECT_FALSE(exists(first));
    EXPECT_EQ(cacheMadeIn(second / "build"), fs::canonical(second) / "build");
}

TEST(Commands, KeepTheBuildOfACloneReachedThroughALink) {
    const TemporaryFolder folder;
    const fs::path clone = folder.subfolder("clone");
    writeProject(clone);
    const fs::path link = folder.path() / "link";
    fs::create_directory_symlink(clone, link);
    // Configured where the link leads, as from a shell that went through it.
    ASSERT_TRUE(build(link));
    ASSERT_EQ(cacheMadeIn(clone / "build"), link / "build");
    write(clone / "build/CMakeFiles/kept", "");

    for (const fs::path& way : {link, clone}) {
        build(way);
        EXPECT_TRUE(exists(clone / "build/CMakeFiles/kept")) << way;
    }
}

}  // namespace
}  // namespace support
