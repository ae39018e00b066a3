/// What a transition changes, and how.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/easing.hpp"
#include "engine/core/time.hpp"

namespace engine {

/// The values to reach; what is left out stays as it is.
struct Tween {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> alpha;
    std::optional<double> scale;  ///< Both axes.
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> maskX;
    std::optional<double> maskY;
};

struct Motion {
    Millis time{};
    Millis delay{};  ///< The start values are read when the delay is over.
    Easing easing = Easing::Linear;
    std::string tag;  ///< For `Scheduler::cancelTagged`.
    std::function<void()> onStart;
};

enum class Property { X, Y, Alpha, XScale, YScale, Rotation, Width, Height, MaskX, MaskY };

/// Something that a transition can move. Display objects convert to it.
class Animatable {
public:
    virtual ~Animatable() = default;
    virtual double get(Property property) const = 0;
    virtual void set(Property property, double value) = 0;
    virtual bool removed() const = 0;
};

}  // namespace engine
