/// A player with something to lose, who answers whatever comes up and carries on towards a win.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "support/playing.hpp"
#include "support/temporary_folder.hpp"

namespace support {

class PatientPlayer : public Playing {
protected:
    static constexpr const char* profileFile = "quiz_profile";
    static constexpr const char* progressFile = "songs/categories_save";
    /// Bought, and unlike the first one not shipped with the game.
    static constexpr const char* ownPlaylist = "2";
    static constexpr int savings = 500;

    PatientPlayer();

    /// Plays into the second level of `ownPlaylist`, follows an install offer, and quits.
    void buildUpSaves();
    /// Plays the earlier screens as well, which keep files of their own, and quits.
    void buildUpEarlierSaves();
    /// Remembers the documents as they are, for `restoreDocuments` to bring back.
    FolderContent keepDocuments();
    void restoreDocuments() const;

    /// Answers alerts until the condition holds, and throws when it never does.
    /// The services recover as soon as the game has complained of them.
    void await(std::string_view what, const std::function<bool()>& condition);
    void pause(engine::Millis time);

    void reachHome();
    /// From the home screen, in `ownPlaylist` or, when that cannot be played, in the first.
    void winALevel();

    // Each starts and ends on the home screen.
    void lookAtALockedPlaylist();
    void lookAtTheShop();
    void lookAtFriends();

    /// `Stored` is without the catalogue service, from the lists of an earlier run.
    enum class Lists { Fresh, Stored };
    /// Goes as far into a level as the lists allow, and saves. There is no way back but a restart.
    void playEarlierScreens(Lists lists);

    bool drawsFrames = false;

private:
    void look();
    bool answerOneAlert();
    bool isIn(std::string_view sceneName);
    bool openLevel(const std::string& playlistId);
    void followTutorial();
    void openFreeOffers();
    void tapAndPause(std::string_view name);

    TemporaryFolder kept_;
    int complaints_ = 0;
};

}  // namespace support
