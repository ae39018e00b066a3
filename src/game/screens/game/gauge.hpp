/// The sector that grows clockwise over a record as its excerpt plays.
#pragma once

#include "engine/display/group.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

class Gauge {
public:
    Gauge(const Scheduler& clock, Point centre, double radius, Group parentGroup);
    Gauge(const Gauge&) = delete;
    Gauge& operator=(const Gauge&) = delete;
    ~Gauge() { cleanPosition(); }

    /// Brings it to rest, ready for an excerpt of that length.
    void init(Seconds length);
    void launch();
    void pause();
    void resume();
    void stop();

    /// Call it once a frame. A paused gauge keeps its sector; past the duration there is none.
    void run();

    /// Reads the clock into `currentTime`.
    Seconds getCurrentTime();
    void setTo(Seconds time);
    void cleanPosition();

    // The earlier excerpt player steers the gauge through these.
    Seconds duration{};
    Seconds startedMoment{};  ///< On the scheduler's clock.
    Seconds currentTime{};
    Seconds stoppedTime{};
    bool running = false;
    bool paused = false;

private:
    void drawPosition();
    Point getPosition(double angle) const;

    const Scheduler& clock_;
    Point centre_;
    double radius_;
    Group parentGroup_;
    Object mask_;  ///< The sector as it was last drawn.
    Seconds pausedTime_{};
    Seconds lastPause_{};
};

}  // namespace game
