/*
 * Runs endless chains of fading stars beside the left or right end of the ribbon. Each step picks
 * a side and a place, then shows either a big star with a small companion or one middle-sized
 * star. When the leading star has faded, its completion calls addStars again. All chains share one
 * list of live stars, which clear uses to end them together.
 */
#include "game/screens/game/sparkles.hpp"

#include "engine/core/random.hpp"
#include "engine/display/display.hpp"

namespace game {
namespace {

// Places are on a grid of this many units across and down the screen.
constexpr double grid = 640;
// With the spread added, stars start at 66 to 110 on the left and 516 to 560 on the right; on a
// display 1280 wide, the left range is 132 to 220.
constexpr int leftBase = 65;
constexpr int rightBase = 515;
constexpr int topBase = 30;
constexpr int spreadAcross = 45;
constexpr int spreadDown = 100;

constexpr double bigSize = 20;
constexpr double middleSize = 15;
constexpr double smallSize = 8;
constexpr int shortestLifeMs = 1500;

bool coinToss(Random& random) {
    return random.between(0, 1) == 0;
}

/// Along one axis, from a big star to the small one that goes with it.
double companionOffset(Random& random) {
    const int distance = random.between(5, 15);
    return coinToss(random) ? distance : -distance;
}

}  // namespace

Sparkles::Sparkles(const Platform& platform, Group group)
    : Owner(platform.scheduler),
      display_(platform.display),
      random_(platform.random),
      group_(std::move(group)) {}

void Sparkles::addStars() {
    const int base = coinToss(random_) ? leftBase : rightBase;
    const Point at{display_.width() * (base + random_.between(1, spreadAcross)) / grid,
                   display_.height() * (topBase + random_.between(1, spreadDown)) / grid};
    const auto next = [this] { addStars(); };

    if (coinToss(random_)) {
        twinkle("images/star_XL.png", at, bigSize, next);
        // The companion gets no completion, or each pair would split its chain in two.
        twinkle("images/star_M.png", at + Point{companionOffset(random_), companionOffset(random_)},
                smallSize, {});
    } else {
        twinkle("images/star_L.png", at, middleSize, next);
    }
}

void Sparkles::clear() {
    // Cancels before removing, so that no completion adds a star during the cleanup.
    cancelAll();
    for (const Object& star : stars_) star.remove();
    stars_.clear();
}

void Sparkles::twinkle(const char* image, Point at, double size, Callback done) {
    const Image star = Image::create(group_, image, {at.x, at.y, size, size});
    star.setName("sparkle");
    star.setAlpha(0);
    stars_.push_back(star);
    // Gives each star between 1501 and 3000 ms, which keeps parallel chains out of step.
    const Millis time(shortestLifeMs + random_.between(1, shortestLifeMs));
    animate(star, {.alpha = 1}, {.time = time, .easing = Easing::ThereAndBack},
            [this, star, done = std::move(done)] {
                std::erase(stars_, star);
                star.remove();
                if (done) done();
            });
}

}  // namespace game
