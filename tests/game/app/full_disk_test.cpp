/*
 * Plays on while the disk refuses writes, for a new player and for one with saves. Refused files
 * must keep their old content, and the progress made meanwhile must reach them once writes are
 * allowed again.
 */
#include <gmock/gmock.h>

#include "desktop/files/disk_files.hpp"
#include "game/app/patient_player.hpp"

namespace support {
namespace {

using FullDisk = PatientPlayer;

TEST_F(FullDisk, ANewPlayerGetsThroughTheTutorialToAWin) {
    disk().failWrites();
    reachHome();
    winALevel();
    continueToNextLevel();
    solve();
    EXPECT_EQ(profile().credits(), 6);
    quit();
    EXPECT_THAT(readFolder(documentsFolder()), testing::IsEmpty());
}

TEST_F(FullDisk, RefusedFilesStayAsTheyWereAndCatchUpOnceThereIsRoom) {
    buildUpSaves();
    const FolderContent before = keepDocuments();
    const std::string everyFile;
    // The single refusals matter because the profile and the progress could then drift apart.
    for (const std::string& refused : {everyFile, std::string(profileFile), std::string(progressFile)}) {
        SCOPED_TRACE(refused);
        restoreDocuments();
        skipAhead(72h);  // So that the catalogue is refreshed as well.
        disk().failWrites(refused);
        reachHome();
        lookAtALockedPlaylist();
        lookAtTheShop();
        winALevel();
        suspend();
        for (const auto& [name, content] : before) {
            if (refused == everyFile || refused == name) {
                // Compared inside EXPECT_TRUE, so a failure does not print whole pictures and
                // sounds.
                EXPECT_TRUE(readDocument(name) == content) << name;
            }
        }

        disk().allowWrites();
        resume();
        // Read from the running game before it quits, to be compared with what quitting leaves on
        // the disk.
        const int coins = profile().credits();
        quit();
        EXPECT_EQ(readJson(profileFile)["credits"].integer(), coins);
        // One level was won for the saves and one under refusal, so level 3 proves that the second
        // win was caught up.
        EXPECT_EQ(readJson(progressFile)[ownPlaylist]["level"].integer(), 3);
    }
}

}  // namespace
}  // namespace support
