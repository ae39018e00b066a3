/// A new folder that goes with its owner; in memory where the system allows, since every save is synced.
#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace support {

class TemporaryFolder {
public:
    TemporaryFolder();
    explicit TemporaryFolder(const std::filesystem::path& parent);
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }
    /// Makes a folder inside.
    std::filesystem::path subfolder(const std::filesystem::path& name) const;

private:
    std::filesystem::path path_;
};

/// Every file below a folder, by its name from there.
using FolderContent = std::map<std::string, std::string>;
FolderContent readFolder(const std::filesystem::path& folder);

}  // namespace support
