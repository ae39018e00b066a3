/*
 * Runs DiskFiles on real folders below a temporary root and checks what it saves, refuses and
 * leaves behind. Many tests end by listing every file below the root, so a leftover draft or a
 * file in the wrong place shows up. Saves that break off half way run in a child process, and the
 * parent then looks at the same folders.
 */
#include "desktop/files/disk_files.hpp"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "support/temporary_folder.hpp"

namespace desktop {
namespace {

namespace fs = std::filesystem;
using engine::inDocuments;
using testing::ElementsAre;

class OnDisk : public testing::Test {
protected:
    // A further DiskFiles on the same folders acts as a restart of the program.
    DiskFiles start() const {
        return {folder.subfolder("resources"), documents, folder.subfolder("temporary")};
    }

    std::vector<std::string> everyFile() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder.path())) {
            // Folders are left out and paths are relative to the root. The order of the iteration
            // is unspecified, so the tests compare lists of one file.
            if (!entry.is_directory()) names.push_back(entry.path().lexically_relative(folder.path()));
        }
        return names;
    }

    struct stat statusOf(const std::string& name) const {
        // Starts out as zeros, which is what the caller gets if stat fails.
        struct stat status {};
        stat((documents / name).c_str(), &status);
        return status;
    }

    /// In a child process: the disk fills up half way through a save, which also raises SIGXFSZ.
    [[noreturn]] void saveTooMuch(void (*onFullDisk)(int)) {
        // The limit of 1000 bytes stops the 2000 byte save half way. If SIGXFSZ is ignored, the
        // write fails and the child exits with 1; a handler can kill the process at that moment
        // instead. The limit holds for the child alone.
        const rlimit limit{1000, 1000};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, onFullDisk);
        std::_Exit(files.write(save, std::string(2000, 'x'), DiskFiles::Access::OwnerOnly) ? 0 : 1);
    }

    support::TemporaryFolder folder;
    const fs::path documents = folder.subfolder("documents");
    DiskFiles files = start();
    const engine::FileRef save = inDocuments("saves/game");
};

TEST_F(OnDisk, SavesReplacesAndRemoves) {
    // The length is given because the text contains a zero byte, which would otherwise end it
    // after "a".
    const std::string binary("a\0\xff\n", 4);
    for (const std::string& content : {std::string("four"), binary, std::string()}) {
        EXPECT_TRUE(files.write(save, content));
        EXPECT_EQ(files.read(save), content);
        EXPECT_EQ(files.size(save), content.size());
    }
    EXPECT_THAT(everyFile(), ElementsAre("documents/saves/game"));
    EXPECT_FALSE(files.exists(engine::inTemporary(save.name)));
    EXPECT_TRUE(files.remove(save));
    // The second removal finds nothing and passes on the message of the system.
    EXPECT_EQ(files.remove(save).failure, "No such file or directory");
    EXPECT_FALSE(files.exists(save));
}

TEST_F(OnDisk, AFullDiskLeavesTheEarlierFileWhole) {
    files.write(save, "earlier");
    EXPECT_EXIT(saveTooMuch(SIG_IGN), testing::ExitedWithCode(1), "");
    EXPECT_EQ(files.read(save), "earlier");
    EXPECT_THAT(everyFile(), ElementsAre("documents/saves/game"));
}

TEST_F(OnDisk, AKillLeavesTheEarlierFileWholeAndNothingElseAfterARestart) {
    files.write(save, "earlier");
    EXPECT_EXIT(saveTooMuch([](int) { std::raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(files.read(save), "earlier");
    // The kill leaves the unfinished draft beside the save, and its mode shows how it was created.
    EXPECT_EQ(statusOf("saves/.pellora-draft").st_mode & 0777, 0600U)
        << "a secret is private from its first byte";
    // Construction alone has to clear the draft away; the object is dropped at once.
    start();
    EXPECT_THAT(everyFile(), ElementsAre("documents/saves/game"));
}

TEST_F(OnDisk, UnchangedContentIsRewrittenOnlyToMakeItPrivate) {
    files.write(save, "token");
    chmod((documents / save.name).c_str(), 0644);
    const ino_t first = statusOf(save.name).st_ino;
    EXPECT_TRUE(files.write(save, "token"));
    // A replaced file would have another inode, so the same number shows that equal content was
    // not written again.
    EXPECT_EQ(statusOf(save.name).st_ino, first);
    // The bytes are equal again, but mode 0644 is wider than OwnerOnly allows, so this save must
    // still bring it down to 0600.
    EXPECT_TRUE(files.write(save, "token", DiskFiles::Access::OwnerOnly));
    EXPECT_EQ(statusOf(save.name).st_mode & 0777, 0600U);
}

TEST_F(OnDisk, NamesCannotLeaveTheirDirectory) {
    std::ofstream(folder.path() / "outside") << "secret";
    // With "a" in place, "a/../../outside" leads through a folder that exists, so it cannot fail
    // merely for lack of one.
    files.makeFolder(inDocuments("a"));
    // The names climb out directly, through a subfolder, by a full path and behind a zero byte,
    // which C functions take as the end of the name. The last two name the parent and the
    // directory itself.
    const std::string names[] = {"../outside",
                                 "a/../../outside",
                                 folder.path() / "outside",
                                 std::string("..\0/outside", 11),
                                 "..",
                                 ""};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const engine::FileRef file = inDocuments(name);
        // Joined with ||, so a single call that succeeds is enough to fail the check.
        EXPECT_FALSE(files.exists(file) || files.size(file) || files.read(file) || files.pathOf(file));
        EXPECT_FALSE(files.write(file, "x") || files.remove(file) || files.makeFolder(file));
    }
    EXPECT_THAT(everyFile(), ElementsAre("outside"));
}

TEST_F(OnDisk, ResourcesAreReadOnly) {
    std::ofstream(folder.path() / "resources/words") << "hello";
    // A bare name refers to the resources, here and in the read below.
    EXPECT_FALSE(files.write("words", "x") || files.remove("words") || files.makeFolder("more"));
    EXPECT_EQ(files.read("words"), "hello");
}

TEST_F(OnDisk, OnlyRegularFilesAreRead) {
    // Opening a pipe without a writer blocks and /dev/zero never ends, so a read that did not
    // check the kind of file first would hang the test.
    mkfifo((documents / "pipe").c_str(), 0600);
    fs::create_symlink("/dev/zero", documents / "endless");
    files.makeFolder(inDocuments("folder"));
    for (const char* name : {"pipe", "endless", "folder"}) {
        EXPECT_FALSE(files.read(inDocuments(name)) || files.size(inDocuments(name))) << name;
    }
    EXPECT_FALSE(files.pathOf(inDocuments("pipe")));
}

TEST_F(OnDisk, ASaveFailsCleanlyWhenSomethingIsInItsWay) {
    files.write(save, "kept");
    // "saves" is a folder and cannot become a file; in the next line "saves/game" is a file and
    // cannot serve as a folder.
    EXPECT_FALSE(files.write(inDocuments("saves"), "x"));
    EXPECT_FALSE(files.write(inDocuments("saves/game/below"), "x"));
    // From here on writes to this name fail, while the write to "other" below still succeeds.
    files.failWrites(save.name);
    EXPECT_FALSE(files.write(save, "lost"));
    EXPECT_THAT(everyFile(), ElementsAre("documents/saves/game"));
    EXPECT_EQ(files.read(save), "kept");
    EXPECT_TRUE(files.write(inDocuments("other"), "x"));
}

}  // namespace
}  // namespace desktop
