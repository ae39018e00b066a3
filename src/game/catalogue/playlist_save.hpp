/// The least that can be kept of a playlist's progress. The progress file holds a `CategoryState` instead.
#pragma once

#include <string>
#include <vector>

namespace game {

struct PlaylistSave {
    void unlock() { unlocked = true; }

    bool unlocked = false;
    int level = 1;
    bool finished = false;
    std::vector<std::string> letters;
};

}  // namespace game
