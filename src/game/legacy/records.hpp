/// Songs as the catalogue service lists them, and the level records kept in "quiz_index<playlist id>".
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "game/foundation/prelude.hpp"

namespace game::legacy {

/// How many levels of a playlist keep their excerpt on the device.
inline constexpr int LOCAL_STOCKED_CONTENTS = 1;

struct Song {
    std::string musicId;  ///< Always fit to be part of a file name.
    std::string type;     ///< "artist" or "song": what the answer is.
    std::string answer;
    std::string url;
    std::string promotionalLink;
    double score = 0;  ///< The difficulty.
    std::string title;
    std::string artist;
    std::string cover;
    std::string oldID;  ///< Its id in the first version.
};

/// A level record: a song, and what has become of it on this device.
struct Fiche : Song {
    int id = 0;         ///< The song's position in its playlist, from 1.
    bool used = false;  ///< It has been played.
    bool rsc = false;   ///< The excerpt is on the device.
};

/// The record of a song that has not been played.
Fiche newFiche(Song song, int songPosition, bool onDevice);

struct LevelDatabase {
    static std::optional<LevelDatabase> fromJson(const Json& file);
    Json toJson() const;

    int version = 10;
    std::map<std::string, Fiche> fiche;  ///< By song id.
};

/// Passes over a song whose id is unfit for a file name or whose answer is unfit for the board.
/// No result for a reply without a list.
std::optional<std::vector<Song>> readSongs(const Json& reply);
/// One to twelve letters, in at most four words.
bool fitsBoard(std::string_view answer);

}  // namespace game::legacy
