/// Writes and reads the files of the earlier screens. `FirstLaunchProfile::SaveProfile` is the short save.
#pragma once

#include <string>

#include "game/legacy/state.hpp"

namespace game {
struct Foundation;
}

namespace game::legacy {

class Library;
struct GameLink;
struct LevelDatabase;

Offers loadOffers(const Files& files);

class SaveManager {
public:
    SaveManager(const Foundation& kit, const Session& session, Library& library, const GameLink& game)
        : kit_(kit), session_(session), library_(library), game_(game) {}

    /// The profile, with the board if there is one, and every playlist's level records.
    void SaveData();
    /// Reads a playlist's level records, unless it has some already: those are never older than the file.
    /// Without a file that decodes, they are the default ones.
    void loadLevelDatabase(int position);
    LevelDatabase setDefaultDB(int position) const;
    /// During the tutorial, makes the shipped song the only one of the first playlist.
    void setDefaultDBTUTO();

    /// Schedules the reminder that promises a free letter.
    void LaunchNotifications();
    /// The answer with blanks for all but its revealed letters and the promised one.
    std::string CreateMessageNotif();

private:
    void saveBoard();

    const Foundation& kit_;
    const Session& session_;
    Library& library_;
    const GameLink& game_;
};

}  // namespace game::legacy
