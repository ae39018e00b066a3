/// The world outside the game, changing by chance: the network, the catalogue, the store and the ads.
#pragma once

#include <string>

#include "engine/core/random.hpp"
#include "support/game_harness.hpp"

namespace random_play {

class Surroundings {
public:
    Surroundings(support::GameHarness& harness, engine::Random& random)
        : harness_(harness), random_(random) {}

    /// These say what they did.
    std::string changeNetwork();
    std::string changeCatalogue();
    std::string changeStoreAndAds();

    /// Everything answers again, at once and as usual.
    void calmDown();

private:
    bool oneIn(int times) { return random_.between(1, times) == 1; }
    engine::Json shipped(const std::string& name);
    void changeSongs(const std::string& playlistId);

    support::GameHarness& harness_;
    engine::Random& random_;
    int version_ = 100;
};

}  // namespace random_play
