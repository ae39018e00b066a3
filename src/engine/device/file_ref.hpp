/// Names a file in one of the app's three directories.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace engine {

enum class Directory { Resources, Documents, Temporary };

/// A bare name means the resources.
struct FileRef {
    FileRef() = default;
    FileRef(const char* fileName) : name(fileName) {}
    FileRef(std::string fileName, Directory directory = Directory::Resources)
        : name(std::move(fileName)), dir(directory) {}

    friend bool operator==(const FileRef&, const FileRef&) = default;

    std::string name;  ///< May pass through folders, with "/".
    Directory dir = Directory::Resources;
};

inline FileRef inDocuments(std::string name) {
    return {std::move(name), Directory::Documents};
}

inline FileRef inTemporary(std::string name) {
    return {std::move(name), Directory::Temporary};
}

/// Whether text from outside is fit to be part of a file name: short, not empty, not starting with a dot,
/// and made of ASCII letters, digits, ".", "_" and "-".
bool isPlainName(std::string_view name);

}  // namespace engine
