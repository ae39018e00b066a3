/*
 * Turns file references into paths below three folders and reads, saves and removes files there.
 * Reading goes through `locate`, which refuses names that are absolute or contain dot steps, and
 * changes go through `locateWritable`, which refuses the resources as well. A save is written to a
 * draft beside its target, synced and then renamed over it, so the target holds either the old
 * content or the new, never a part. Saves to one folder must not overlap, as they share the
 * draft's name.
 */
#include "desktop/files/disk_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>
#include <vector>

namespace desktop {
namespace {

namespace fs = std::filesystem;
using Access = engine::Files::Access;

/// What a file is called until it is whole. Saves happen one at a time, so one name to a folder is enough.
constexpr std::string_view draftName = ".pellora-draft";

// The process's umask can take further rights away from these.
constexpr mode_t usualMode = 0666;
constexpr mode_t ownerOnlyMode = 0600;

// Owns a file descriptor and closes it at the end of the scope. `mode` counts only when the flags
// create a file. With O_CLOEXEC, programs started by this process do not inherit the descriptor.
class Descriptor {
public:
    Descriptor(const fs::path& path, int flags, mode_t mode = 0)
        : fd_(::open(path.c_str(), flags | O_CLOEXEC, mode)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (isOpen()) ::close(fd_);
    }

    bool isOpen() const { return fd_ >= 0; }
    int get() const { return fd_; }

private:
    int fd_;
};

// Judges the name alone, without looking at the disk. "saves/a.txt" passes, while "a/../b" does
// not, although it would end up inside. A zero byte is refused because the system calls would take
// the name to end there. The draft's name is barred so that no reference reaches a half-written
// file.
bool staysInside(const std::string& name) {
    const fs::path path(name);
    if (name.empty() || name.find('\0') != std::string::npos || path.is_absolute()) return false;
    for (const fs::path& step : path) {
        if (step == ".." || step == "." || step == draftName) return false;
    }
    return true;
}

std::string systemWords(int error) {
    return std::generic_category().message(error);
}

/// `failure`, when given, learns why a file gives nothing: nothing when there is no such file, nor a folder
/// that could hold it.
std::optional<std::string> readRegularFile(const fs::path& path, std::string* failure = nullptr) {
    const auto fail = [&](std::string why) -> std::optional<std::string> {
        if (failure != nullptr) *failure = std::move(why);
        return {};
    };
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    // No such file leaves the reason empty; any other trouble is put in the system's words.
    if (!file.isOpen()) return fail(errno == ENOENT || errno == ENOTDIR ? "" : systemWords(errno));
    if (::fstat(file.get(), &status) != 0) return fail(systemWords(errno));
    if (S_ISDIR(status.st_mode)) return fail(systemWords(EISDIR));
    if (!S_ISREG(status.st_mode)) return fail("not a regular file");

    // The size is settled here: what is appended during the read is left out, and a file that
    // shrinks is a failure. An empty file skips the loop and gives an empty string, which is not
    // the same as nothing.
    std::string content(static_cast<std::size_t>(status.st_size), '\0');
    std::size_t done = 0;
    while (done < content.size()) {
        const ssize_t count = ::read(file.get(), content.data() + done, content.size() - done);
        // A signal can interrupt the call before it has read anything, and then it is simply made
        // again.
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return fail(systemWords(errno));
        if (count == 0) return fail("it ends before its size");
        done += static_cast<std::size_t>(count);
    }
    return content;
}

// Spares the disk a save that would change nothing. `lstat` does not follow links, so a link never
// counts as holding the content, and the save puts a real file in its place.
bool alreadyHolds(const fs::path& path, std::string_view content, Access access) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    // A file with mode 0644 is written again even if its content is the same, as only a new file
    // gets the narrower mode.
    if (access == Access::OwnerOnly && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) return false;
    return std::cmp_equal(status.st_size, content.size()) && readRegularFile(path) == content;
}

bool writeNewFile(const fs::path& path, std::string_view content, Access access) {
    // O_EXCL makes this fail when the name is taken, so nothing is written into an existing file.
    const Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL,
                          access == Access::OwnerOnly ? ownerOnlyMode : usualMode);
    if (!file.isOpen()) return false;
    while (!content.empty()) {
        const ssize_t count = ::write(file.get(), content.data(), content.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(count));
    }
    // Has to come before the rename, or a power cut could leave the final name on content that
    // never reached the disk.
    return ::fsync(file.get()) == 0;
}

/// Makes a change of names durable. Some file systems cannot, and the change stands all the same.
void syncFolder(const fs::path& path) {
    const Descriptor folder(path, O_RDONLY | O_DIRECTORY);
    if (folder.isOpen()) ::fsync(folder.get());
}

// Makes missing folders from the top down. For /a/b/c with only /a there, the calls go up to /a,
// and then b and c are made in turn. Each new name is synced in its parent.
bool makeFolders(const fs::path& path) {
    std::error_code error;
    if (fs::is_directory(path, error)) return true;
    // The root has no relative path, which ends the climb.
    if (!path.has_relative_path() || !makeFolders(path.parent_path())) return false;
    fs::create_directory(path, error);
    syncFolder(path.parent_path());
    return !error;
}

// Removes drafts left by a run that ended in the middle of a save. They are gathered first, so
// that no folder changes while it is being walked. A root that does not exist yet sets the error
// and leaves nothing to do.
void sweepDrafts(const fs::path& root) {
    std::error_code error;
    std::vector<fs::path> drafts;
    fs::recursive_directory_iterator entry(root, fs::directory_options::skip_permission_denied, error);
    for (; !error && entry != fs::end(entry); entry.increment(error)) {
        if (entry->path().filename() == draftName) drafts.push_back(entry->path());
    }
    for (const fs::path& draft : drafts) ::unlink(draft.c_str());
}

}  // namespace

DiskFiles::DiskFiles(fs::path resources, fs::path documents, fs::path temporary)
    : resources_(fs::absolute(resources)),
      documents_(fs::absolute(documents)),
      temporary_(fs::absolute(temporary)) {
    sweepDrafts(documents_);
    sweepDrafts(temporary_);
}

bool DiskFiles::exists(const engine::FileRef& file) const {
    const auto path = locate(file);
    std::error_code error;
    return path && (fs::is_regular_file(*path, error) || fs::is_directory(*path, error));
}

std::optional<std::uintmax_t> DiskFiles::size(const engine::FileRef& file) const {
    const auto path = locate(file);
    if (!path) return {};
    std::error_code error;
    const std::uintmax_t bytes = fs::file_size(*path, error);
    return error ? std::nullopt : std::optional(bytes);
}

std::optional<std::string> DiskFiles::read(const engine::FileRef& file) const {
    const auto path = locate(file);
    return path ? readRegularFile(*path) : std::nullopt;
}

// Reads the file again to learn the reason. The answer is also empty when the file reads well or
// when its name is refused.
std::string DiskFiles::readFailure(const engine::FileRef& file) const {
    const auto path = locate(file);
    std::string failure;
    if (path) readRegularFile(*path, &failure);
    return failure;
}

bool DiskFiles::write(const engine::FileRef& file, std::string_view content, Access access) {
    const auto path = locateWritable(file);
    // A name such as "saves/" ends in a slash and has no file part to write to.
    if (!path || !path->has_filename()) return false;
    // When `failing_` is set, it makes the save of the file it names fail, or every save if it is
    // empty. It is asked before the comparison, so unchanged content fails too.
    if (failing_ && (failing_->empty() || *failing_ == file.name)) return false;
    if (alreadyHolds(*path, content, access)) return true;

    const fs::path folder = path->parent_path();
    if (!makeFolders(folder)) return false;
    // In the same folder, and so on the same file system, as a rename cannot cross from one to
    // another.
    const fs::path draft = folder / draftName;
    if (!writeNewFile(draft, content, access) || std::rename(draft.c_str(), path->c_str()) != 0) {
        ::unlink(draft.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

engine::Files::Removal DiskFiles::remove(const engine::FileRef& file) {
    const auto path = locateWritable(file);
    if (!path) return {"not a file that the app may remove"};
    // A file that is not there counts as a failure too, with the system's words for it.
    if (::unlink(path->c_str()) != 0) return {systemWords(errno)};
    syncFolder(path->parent_path());
    return {};
}

bool DiskFiles::makeFolder(const engine::FileRef& folder) {
    const auto path = locateWritable(folder);
    return path && makeFolders(*path);
}

std::optional<std::string> DiskFiles::pathOf(const engine::FileRef& file) const {
    const auto path = locate(file);
    std::error_code error;
    // A decoder that opened a pipe or a device would hang on it.
    if (!path || fs::is_other(*path, error)) return {};
    // A file that does not exist still gets its path.
    return path->string();
}

std::optional<fs::path> DiskFiles::locate(const engine::FileRef& file) const {
    if (!staysInside(file.name)) return {};
    switch (file.dir) {
        case engine::Directory::Resources:
            return resources_ / file.name;
        case engine::Directory::Documents:
            return documents_ / file.name;
        case engine::Directory::Temporary:
            return temporary_ / file.name;
    }
    return {};
}

std::optional<fs::path> DiskFiles::locateWritable(const engine::FileRef& file) const {
    return file.dir == engine::Directory::Resources ? std::nullopt : locate(file);
}

}  // namespace desktop
