/// How scrolled content moves along one axis: dragged, flung, and sprung back from beyond its ends.
#pragma once

#include <deque>

#include "engine/core/time.hpp"

namespace engine {

/// Positions run from 0 down to minus the range.
class ScrollAxis {
public:
    ScrollAxis(double friction, double maxVelocity, bool bounce);

    double position() const { return position_; }
    /// In content units a millisecond.
    double velocity() const { return velocity_; }
    double heldWithin(double position) const;

    /// By how much the content is longer than the view.
    void setRange(double range);
    /// Also stops the content.
    void jumpTo(double position);

    void grab(Millis now);
    void dragBy(double distance, Millis now);
    /// Lets go at the speed that the finger last had.
    void fling();

    /// One frame of free movement; false once the content is at rest.
    bool glide(Millis elapsed);

private:
    struct Sample {
        Millis time;
        double travelled;
    };

    double overshoot() const { return position_ - heldWithin(position_); }
    void coast(Millis elapsed);
    void springBack(Millis elapsed);

    double friction_;
    double maxVelocity_;
    bool bounce_;
    double range_ = 0;
    double position_ = 0;
    double velocity_ = 0;
    std::deque<Sample> trail_;
};

}  // namespace engine
