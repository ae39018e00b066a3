/// Keeps a second running copy out of the documents directory.
#pragma once

#include <filesystem>

namespace desktop {

/// The system lifts the lock when the process ends, however it ends.
class DocumentsLock {
public:
    /// Makes the directory. Throws `StartError` when it cannot be written or another copy holds it.
    explicit DocumentsLock(const std::filesystem::path& documents);
    DocumentsLock(const DocumentsLock&) = delete;
    DocumentsLock& operator=(const DocumentsLock&) = delete;
    ~DocumentsLock();

private:
    int descriptor_;
};

}  // namespace desktop
