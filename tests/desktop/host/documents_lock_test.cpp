/*
 * Puts a symbolic link where DocumentsLock keeps its file, and checks that the lock replaces the
 * link and leaves its target alone.
 */
#include "desktop/host/documents_lock.hpp"

#include <gmock/gmock.h>

#include <fstream>

#include "desktop/host/start_error.hpp"
#include "support/temporary_folder.hpp"

namespace desktop {
namespace {

namespace fs = std::filesystem;

TEST(DocumentsLock, ALinkInThePlaceOfTheLockMakesNothingWhereItPoints) {
    const support::TemporaryFolder folder;
    const fs::path documents = folder.subfolder("documents");
    const fs::path outside = folder.subfolder("outside");
    std::ofstream(outside / "kept") << "kept";
    // The link points to a missing file, an existing file and a file in a missing folder.
    for (const fs::path& target : {outside / "made", outside / "kept", folder.path() / "missing/made"}) {
        SCOPED_TRACE(target);
        // Clears what the round before left, since create_symlink fails on an existing name.
        fs::remove(documents / ".lock");
        fs::create_symlink(target, documents / ".lock");
        {
            const DocumentsLock lock(documents);
            // symlink_status does not follow links, so this is true only if the link itself is
            // gone.
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(documents / ".lock")));
            EXPECT_THROW(DocumentsLock{documents}, StartError) << "it still keeps a second copy out";
        }
        EXPECT_FALSE(fs::exists(outside / "made"));
        EXPECT_FALSE(fs::exists(folder.path() / "missing"));
        std::ifstream kept(outside / "kept");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
    }
}

}  // namespace
}  // namespace desktop
