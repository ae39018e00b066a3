/*
 * Makes a uniquely named folder that is deleted with its content when the owner is destroyed, and
 * reads a folder tree into a map that tests can compare.
 */
#include "support/temporary_folder.hpp"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace support {
namespace {

namespace fs = std::filesystem;

/// A container's memory file system can be too small for many tests' downloads at once.
constexpr std::uintmax_t roomNeeded = std::uintmax_t{256} << 20;

fs::path quickestParent() {
    const fs::path memory = "/dev/shm";
    std::error_code error;
    // `space` reports the largest possible number when it fails, which would pass as roomy, hence
    // the check of `error` after the call has set it.
    const bool roomy = fs::space(memory, error).available >= roomNeeded && !error;
    return roomy && access(memory.c_str(), W_OK) == 0 ? memory : fs::temp_directory_path();
}

}  // namespace

TemporaryFolder::TemporaryFolder() : TemporaryFolder(quickestParent()) {}

TemporaryFolder::TemporaryFolder(const fs::path& parent) {
    std::string name = parent / "pellora-test-XXXXXX";
    // `mkdtemp` replaces the X's in place, so `path_` can be taken from `name` only afterwards.
    if (mkdtemp(name.data()) == nullptr) throw std::runtime_error("Cannot make the folder " + name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code `remove_all` reports failure without a filesystem exception, which would
    // end the program if it left a destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path TemporaryFolder::subfolder(const fs::path& name) const {
    fs::create_directories(path_ / name);
    return path_ / name;
}

// Empty folders leave no entry, and an empty file maps to an empty string.
FolderContent readFolder(const std::filesystem::path& folder) {
    FolderContent content;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        std::ostringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        content[entry.path().lexically_relative(folder)] = std::move(bytes).str();
    }
    return content;
}

}  // namespace support
