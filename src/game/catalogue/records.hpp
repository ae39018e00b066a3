/// Playlists and songs as the catalogue service sends them and as the cached lists keep them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

class Log;

struct CategoryRecord {
    std::string id;
    std::string name;
    int price = 0;
    std::string audioPreview;
    std::string thumbnail;
    std::string icon;
    std::array<std::string, 4> covers;
    std::string availableIn;  ///< "all", or one country code.
    double version = 0;       ///< Of the songs list.
    double newVersion = 0;    ///< The latest that the service has announced.
};

struct SongRecord {
    std::string id;
    std::string title;
    std::string artist;
    std::string answer;  ///< Mixed case, with spaces between its words.
    std::string type;    ///< "artist" when the answer is the artist's name.
    std::optional<double> difficulty;
    std::string audioLink;
    std::string coverLink;
    std::string spotifyLink;
};

/// Both skip, and log, a record whose id is repeated or is not fit to be part of a file name.
/// A playlist's record may also name it under "names", by language, as the one that ships with the game
/// does; the name in `language` is then taken, where there is one.
std::vector<CategoryRecord> readCategoryRecords(const Json& list, std::string_view language, const Log& log);
std::vector<SongRecord> readSongRecords(const Json& reply, const Log& log);

}  // namespace game
