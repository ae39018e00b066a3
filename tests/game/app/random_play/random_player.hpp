/// A player who does anything at any moment, in a world that is no more reliable.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "careful_player.hpp"
#include "surroundings.hpp"

namespace random_play {

class RandomPlayer {
public:
    /// The game must be running.
    RandomPlayer(support::GameHarness& harness, std::uint64_t seed);

    /// One action and the pause after it. Throws when the game breaks a promise.
    void act();
    /// Calms the world and wins a level by ordinary taps, or throws.
    void proveNotStranded();

    const std::deque<std::string>& lastActions() const { return lastActions_; }
    /// After how many actions each screen, popup and sheet was up.
    const std::map<std::string, int>& seen() const { return seen_; }

private:
    void tapControl();
    void tapAgain();
    void tapAnywhere();
    void holdFinger();
    void liftFinger();
    void drag();
    void wheel();
    void pressBack();
    void shake();
    void suspend();
    void restart();
    void kill();
    void letDaysPass();
    void changeNetwork() { note(surroundings_.changeNetwork()); }
    void changeCatalogue() { note(surroundings_.changeCatalogue()); }
    void changeStoreAndAds() { note(surroundings_.changeStoreAndAds()); }
    void playCarefully();
    void playOn();
    void proveNotStrandedOffline();

    void chooseAction();
    void pause();
    void relaunch(bool cleanly);
    void tapAt(engine::Point at, const std::string& what);
    engine::Point anywhere();
    engine::Object anyControl();
    engine::Point somewhereOn(const engine::Object& object);
    bool oneIn(int times) { return random_.between(1, times) == 1; }
    void note(const std::string& action);
    void lookAround();

    support::GameHarness& harness_;
    engine::Random random_;
    Surroundings surroundings_{harness_, random_};
    CarefulPlayer careful_{harness_};
    engine::Point finger_;
    std::deque<std::string> lastActions_;
    std::map<std::string, int> seen_;
};

}  // namespace random_play
