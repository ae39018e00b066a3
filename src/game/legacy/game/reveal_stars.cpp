/*
 * Lays four shine images around a tile and has each of them grow and shrink once after its own
 * delay. DrawStars clears the earlier set through hide before it builds a new group, so two sets
 * are never up together.
 */
#include "game/legacy/game/reveal_stars.hpp"

#include <array>

#include "engine/display/image.hpp"
#include "game/screens/game/game_frames.hpp"
#include "game/toolkit/pulse.hpp"

namespace game::legacy {
namespace {

struct Star {
    const char* frame;
    Point offset;  ///< In widths of the tile.
    Millis delay;
    Millis time;
};

constexpr std::array<Star, 4> stars{{
    {"stars_1", {-0.15, -0.15}, 0ms, 200ms},
    {"stars_2", {0.15, 0.1}, 110ms, 450ms},
    {"stars_3", {0.1, -0.1}, 250ms, 200ms},
    {"stars_4", {-0.09, 0.2}, 400ms, 200ms},
}};

constexpr double smallest = 0.01;
constexpr double largest = 0.2;

}  // namespace

RevealStars::RevealStars(const Toolkit& kit) : Owner(kit.scheduler), kit_(kit) {}

// The group takes the tile's position, and the offsets count from there. Both axes use the width:
// on a tile 40 wide, stars_1 lies at -6, -6.
void RevealStars::DrawStars(const Object& tile) {
    hide();
    StarsLetter_ = Group::create(tile.parent(), tile.position());
    for (const Star& star : stars) {
        const LayoutFrame& frame = gameFrame(kit_, star.frame);
        const Image image =
            Image::create(StarsLetter_, "images/Inapp/shine.png",
                          {star.offset.x * tile.width(), star.offset.y * tile.width(), frame.w, frame.h});
        image.setName(frame.name);
        image.setFill(frame.color());
        // The pulse starts from this same scale, so a star is barely visible until its delay has
        // run out.
        image.setScale(smallest);
        after(star.delay, [this, image, time = star.time] {
            AnimGrow(*this, kit_.currentPopUp, image,
                     {.up = largest, .down = smallest, .time = time, .bounce = true, .count = 1});
        });
    }
}

void RevealStars::hide() {
    // Pending delays hold images of the old group, so they are dropped before the group goes.
    cancelAll();
    StarsLetter_.remove();
}

}  // namespace game::legacy
