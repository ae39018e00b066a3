/// The stars that come and go at both ends of a win popup's ribbon.
#pragma once

#include <vector>

#include "engine/display/group.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

class Sparkles : private Owner {
public:
    /// The group's origin is the screen's top-left corner.
    Sparkles(const Platform& platform, Group group);
    ~Sparkles() override { clear(); }

    /// Starts one more chain, in which each sparkle starts the next as it ends.
    void addStars();
    /// Ends every chain and removes its stars.
    void clear();

private:
    void twinkle(const char* image, Point at, double size, Callback done);

    const Display& display_;
    Random& random_;
    Group group_;
    std::vector<Object> stars_;
};

}  // namespace game
