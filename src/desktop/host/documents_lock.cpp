#include "desktop/host/documents_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "desktop/host/start_error.hpp"

namespace desktop {
namespace {

/// A link in its place would have the file made wherever it points; no copy of the game holds a lock through
/// one, so the link goes and a file of our own takes its place.
int openUnlinked(const std::filesystem::path& path) {
    // Not inherited, or a browser that we open would go on holding the lock.
    constexpr int flags = O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC;
    const int descriptor = open(path.c_str(), flags, S_IRUSR | S_IWUSR);
    if (descriptor >= 0 || errno != ELOOP || unlink(path.c_str()) != 0) return descriptor;
    return open(path.c_str(), flags, S_IRUSR | S_IWUSR);
}

int openLockFile(const std::filesystem::path& documents) {
    std::error_code error;
    std::filesystem::create_directories(documents, error);
    if (!error) {
        if (access(documents.c_str(), W_OK | X_OK) == 0) {
            const int descriptor = openUnlinked(documents / ".lock");
            if (descriptor >= 0) return descriptor;
        }
        error.assign(errno, std::generic_category());
    }
    throw StartError("cannot write to the documents directory {}: {}", {documents.string(), error.message()});
}

}  // namespace

DocumentsLock::DocumentsLock(const std::filesystem::path& documents) : descriptor_(openLockFile(documents)) {
    // A file system that has no locks is no reason not to play.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(descriptor_);
    throw StartError("Pellora is already running with the saves in {}", {documents.string()});
}

DocumentsLock::~DocumentsLock() {
    close(descriptor_);
}

}  // namespace desktop
