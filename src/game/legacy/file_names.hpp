/// Where the earlier screens keep what they download, and where their first song is shipped.
#pragma once

#include <string>

#include "engine/device/file_ref.hpp"
#include "game/legacy/records.hpp"

namespace game::legacy {

/// The files of the documents directory. Positions count from 1.
namespace documents {

FileRef categories();
FileRef songsList(const std::string& playlistId);
FileRef levelDatabase(const std::string& playlistId);
FileRef tileCover(int position);
/// `cover` is 1 to 4.
FileRef popupCover(int position, int cover);
FileRef pictogram(int position);
FileRef preview(int position);
FileRef excerpt(const std::string& musicId);
FileRef songCover(const std::string& musicId);

}  // namespace documents

/// The first song's two files in the resources.
namespace shipped {

inline bool includes(int playlistPosition, const Fiche& fiche) {
    return playlistPosition == 1 && fiche.id <= LOCAL_STOCKED_CONTENTS;
}

FileRef excerpt(const std::string& musicId);
FileRef songCover(const std::string& musicId);

}  // namespace shipped
}  // namespace game::legacy
