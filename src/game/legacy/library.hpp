/// The catalogue as far as it has been loaded: each playlist's songs and level records.
#pragma once

#include "game/foundation/first_launch_profile.hpp"
#include "game/legacy/records.hpp"

namespace game::legacy {

/// Playlists are named by their position in `FirstLaunchProfile::Categories`, from 1. A pointer is null for
/// what is not there. Replies and events come one at a time from the loop, never within a call, so a pointer
/// holds while the handler that took it runs; across a wait, keep the position or the id instead.
class Library {
public:
    /// A playlist's standing, kept over a change of language.
    struct SavedFlags {
        std::string id;
        bool locked = false;
        bool finished = false;
    };

    explicit Library(FirstLaunchProfile& saved) : saved_(saved) {}

    int playlistCount() const;
    /// Into `Categories`, which only grow during a run: a position once listed stays listed, but the pointer
    /// is stale once they grow, by an import that lists more playlists, by "quiz_profil" read again on a
    /// notification, or by the tutorial's first tile.
    ListedPlaylist* playlistAt(int position) const;
    /// For a position that has been listed.
    ListedPlaylist& listedAt(int position) const;
    /// For a position that is not listed, the position itself.
    std::string idAt(int position) const;
    /// At least 1.
    int levelAt(int position) const;
    /// Nothing removes a playlist's songs list or its records, so these three last the run, though the songs
    /// are replaced at each reply and a record when its excerpt arrives.
    const std::vector<Song>* songsAt(int position) const;
    LevelDatabase* recordsAt(int position);
    Fiche* ficheAt(int position, const std::string& musicId);
    /// Stale at the playlist's next songs list.
    const Song* songAt(int position, int songPosition) const;
    /// The record of the level in play.
    Fiche* currentFiche();

    /// Gives every listed playlist a songs list, empty if need be.
    void SongsSecurite();

    std::map<std::string, std::vector<Song>> Songs;  ///< By playlist id.
    std::map<std::string, LevelDatabase> db;         ///< By playlist id.
    /// How many playlists "qcat" listed, and so how many tiles and pages there are. None until it is read.
    std::optional<int> listed;
    bool IsAllLoaded = false;  ///< The catalogue has been read, and the network has not failed since.
    /// Every tile's cover has been downloaded, or the grid has found one on the device.
    bool AllCoverDl = false;
    bool LangJustChanged = false;  ///< The catalogue is being loaded again for a new language.
    /// The playlists that a change of language started over, whose flags the next import gives back by id.
    std::vector<SavedFlags> CategoriesFlagSave;

private:
    FirstLaunchProfile& saved_;
};

}  // namespace game::legacy
