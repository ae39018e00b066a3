/// Picks the order in which a playlist's songs are played.
#pragma once

#include <optional>
#include <string>

namespace game {

class Category;
class SongsData;

/// False for a song that is never chosen: its answer does not fit the board, or its difficulty is out of
/// range.
bool isPlayable(const SongsData& song);

/// Marks the easiest song that is neither solved nor already chosen as used, and gives its id. Equal
/// difficulties go in list order, and a song without one comes last.
std::optional<std::string> chooseNextLevel(Category& playlist);

}  // namespace game
