/// Deals with the files that the first version left, whose songs had other ids.
#pragma once

#include <set>

#include "game/legacy/records.hpp"

namespace game {
struct Foundation;
}

namespace game::legacy {

/// Reads and removes the first version's level records. Gives the present ids of the songs that were played,
/// for `Downloader::playedBefore`.
std::set<std::string> LaunchMigration(const Foundation& kit, const std::vector<Song>& songs);

/// An earlier form, for replies that carried both ids: it deletes the excerpts kept under the old ones.
void LaunchMigration(Files& files, const Json& oldRecords, const Json& songsReply);

/// For developers: deletes the earlier screens' profile.
void wipeProfile(const Foundation& kit);

}  // namespace game::legacy
