/// What holds whatever the player has done. Each check throws when it does not.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "support/game_harness.hpp"

namespace random_play {

/// They are not negative, and the top bar shows them.
void checkCoins(support::GameHarness& harness);
void checkSavesDecode(support::GameHarness& harness);

/// These two let time pass while something is still fading.
void checkPopupSlot(support::GameHarness& harness);
void checkMusicStaysInItsPlace(support::GameHarness& harness);

/// What the player has earned or paid for.
struct Belongings {
    static Belongings of(support::GameHarness& harness);
    void checkSaved(const support::GameHarness& harness) const;

    int coins = 0;
    bool premium = false;
    std::map<std::string, std::vector<std::string>> solvedSongs;  ///< Of every playlist that was opened up.
};

}  // namespace random_play
