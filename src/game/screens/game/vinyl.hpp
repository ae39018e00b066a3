/// The record: it spins with the excerpt, shows how far that has played, and can be scratched to seek.
#pragma once

#include <functional>

#include "game/screens/game/gauge.hpp"

namespace game {

struct Toolkit;

class Vinyl : private Owner {
public:
    struct ScratchCallbacks {
        Callback onStart;
        std::function<void(Millis position)> onEnd;
        Callback onPastEnd;
    };

    /// The record is centred on the group's origin.
    Vinyl(const Toolkit& kit, Group group, ScratchCallbacks callbacks);

    /// `frames` is the time since the previous call, in sixtieths of a second.
    void update(double frames);

    void startRunning(Seconds duration);
    /// This and `stopRunning` drop a scratch under way, without a callback.
    void pause();
    void resume();
    void stopRunning();

private:
    bool scratch(const Touch& touch);
    void beginScratch(Point at);
    /// Gives false, and changes nothing, for a move that goes past the end.
    bool turnTo(Point at);
    void endScratch();
    void finishSongScratch();
    void letGo();
    double calculateMovement(Point point);
    void playScratchingSounds();

    const Toolkit& kit_;
    Group masterGroup_;
    ScratchCallbacks callbacks_;
    Object circleHitbox_;
    Object disc_;
    Gauge gauge_;
    double reach_;  ///< How far from the centre a finger scratches.
    bool running_ = false;
    bool touching_ = false;
    bool scratching_ = false;
    Point scratchPoint_;
    Millis lastScratchingSound_;
    int scratchingChannels_ = 0;
};

}  // namespace game
