/*
 * Points the process's standard error at /dev/null and later back at a saved copy.
 */
#include "desktop/audio/muted_stderr.hpp"

#include <fcntl.h>
#include <unistd.h>

namespace desktop {

MutedStderr::MutedStderr() : saved_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    // Without a copy there is no way back, so nothing is redirected.
    if (saved_ < 0) return;
    const int sink = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (sink < 0) return;
    ::dup2(sink, STDERR_FILENO);
    ::close(sink);
}

MutedStderr::~MutedStderr() {
    if (saved_ < 0) return;
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
}

}  // namespace desktop
