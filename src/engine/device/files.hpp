/// The app's files. A name that would leave its directory names no file, and the resources are read-only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.hpp"
#include "engine/device/file_ref.hpp"

namespace engine {

class Files {
public:
    enum class Access { Usual, OwnerOnly };

    /// Whether a file went, and why not when it did not.
    struct Removal {
        explicit operator bool() const { return failure.empty(); }

        std::string failure;  ///< In the system's words; most often there was no such file.
    };

    virtual ~Files() = default;

    virtual bool exists(const FileRef& file) const = 0;
    virtual std::optional<std::uintmax_t> size(const FileRef& file) const = 0;
    virtual std::optional<std::string> read(const FileRef& file) const = 0;
    /// Why a file does not read, in the system's words, as for a folder on its way that may not be searched;
    /// empty when it reads or is not there.
    virtual std::string readFailure(const FileRef& file) const = 0;

    /// Replaces the file atomically and durably, making its folders. On failure the earlier file is whole.
    virtual bool write(const FileRef& file, std::string_view content, Access access = Access::Usual) = 0;

    virtual Removal remove(const FileRef& file) = 0;
    virtual bool makeFolder(const FileRef& folder) = 0;

    /// The full path, for a decoder that opens the file itself.
    virtual std::optional<std::string> pathOf(const FileRef& file) const = 0;

    /// Null when the file is missing or is not JSON.
    Json readJson(const FileRef& file) const;
    bool writeJson(const FileRef& file, const Json& json, Access access = Access::Usual);
};

}  // namespace engine
