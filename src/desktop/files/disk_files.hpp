/// The app's three directories on disk, with saves that survive a kill, a power cut or a full disk.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/device/files.hpp"

namespace desktop {

class DiskFiles : public engine::Files {
public:
    /// Sweeps away what an interrupted save left behind, so no other copy may be using the directories.
    DiskFiles(std::filesystem::path resources, std::filesystem::path documents,
              std::filesystem::path temporary);

    bool exists(const engine::FileRef& file) const override;
    std::optional<std::uintmax_t> size(const engine::FileRef& file) const override;
    std::optional<std::string> read(const engine::FileRef& file) const override;
    std::string readFailure(const engine::FileRef& file) const override;
    bool write(const engine::FileRef& file, std::string_view content, Access access = Access::Usual) override;
    Removal remove(const engine::FileRef& file) override;
    bool makeFolder(const engine::FileRef& folder) override;
    std::optional<std::string> pathOf(const engine::FileRef& file) const override;

    /// For tests: writes fail as on a full disk, all of them or only those of the file called `name`.
    void failWrites(std::string name = {}) { failing_ = std::move(name); }
    void allowWrites() { failing_.reset(); }

private:
    std::optional<std::filesystem::path> locate(const engine::FileRef& file) const;
    std::optional<std::filesystem::path> locateWritable(const engine::FileRef& file) const;

    std::filesystem::path resources_;
    std::filesystem::path documents_;
    std::filesystem::path temporary_;
    std::optional<std::string> failing_;
};

}  // namespace desktop
