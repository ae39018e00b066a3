#include "desktop/host/documents_lock.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "desktop/host/start_error.hpp"

namespace desktop {
namespace {

int openLockFile(const std::filesystem::path& documents) {
    std::error_code error;
    std::filesystem::create_directories(documents, error);
    if (!error) {
        if (access(documents.c_str(), W_OK | X_OK) == 0) {
            // Not inherited, or a browser that we open would go on holding the lock.
            const int descriptor =
                open((documents / ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
            if (descriptor >= 0) return descriptor;
        }
        error.assign(errno, std::generic_category());
    }
    throw StartError(
        fmt::format("cannot write to the documents directory {}: {}", documents.string(), error.message()));
}

}  // namespace

DocumentsLock::DocumentsLock(const std::filesystem::path& documents) : descriptor_(openLockFile(documents)) {
    // A file system that has no locks is no reason not to play.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(descriptor_);
    throw StartError(
        fmt::format("another running copy holds the documents directory {}", documents.string()));
}

DocumentsLock::~DocumentsLock() {
    close(descriptor_);
}

}  // namespace desktop
