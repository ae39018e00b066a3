/*
 * Compares frames of the game with a simpler, smaller or calmer reference, all inside the harness.
 * Each round measures both sides and keeps one summary of each, and the table gets the medians of
 * those at the end. The helpers decide which frames count: a swipe gives the mean of its drawn
 * frames, a tap gives the longest frame that follows. What prepares a measurement, such as loading
 * a picture or drawing the home screen, stays outside the timed work.
 */
#include <stdexcept>

#include "bench/bench_game.hpp"
#include "bench/benchmarks.hpp"
#include "desktop/graphics/sdl_renderer.hpp"
#include "desktop/host/machine.hpp"
#include "engine/display/tree/meshes.hpp"

namespace bench {
namespace {

using engine::Point;
using Phase = engine::Touch::Phase;
using namespace std::chrono_literals;
namespace player = support::player;

constexpr int framesInASecond = 60;

/// The cheapest way there is: an opaque picture, not blended.
Costs fullScreenImageFrames(BenchGame& game, int count) {
    // The game's own renderer is borrowed, so that both sides of the comparison go through the
    // same one.
    engine::Renderer& renderer = game.machine().renderer();
    const engine::Size size = renderer.outputSize();
    const engine::Mesh screen = engine::quad({0, 0, size.w, size.h}, {});
    const engine::Paint image{
        .picture = renderer.load("stand_ins/catalogue/files/2/cover_1.jpg", engine::PictureUse::Colour),
        .blend = engine::Blend::Replace};
    if (!image.picture) throw std::runtime_error("The full-screen image is missing");

    Costs costs;
    for (int i = 0; i < count; ++i) {
        costs.push_back(costOf([&] {
            renderer.frame([&] { renderer.draw(screen, image); });
            finishDrawing();
        }));
    }
    return costs;
}

/// A swipe up the screen and the glide after it, which a short grid spends springing back. The mean, since a
/// frame that brings a new row into sight costs more than the others.
Cost scrolledFrame(BenchGame& game) {
    // The finger goes from 400 up to 400 - 10 * 30 = 100 and lifts in frame 30; the 60 frames
    // after that are the glide.
    constexpr double start = 400;
    constexpr double step = 10;
    constexpr int steps = 30;
    const auto finger = [&](int frame) { return Point{game.display().centre().x, start - step * frame}; };

    Costs costs;
    game.display().touch(Phase::Began, finger(0));
    for (int frame = 1; frame <= steps + framesInASecond; ++frame) {
        bool drawn = false;
        const Cost cost = costOf([&] {
            game.nextFrame();
            if (frame <= steps)
                game.display().touch(frame < steps ? Phase::Moved : Phase::Ended, finger(frame));
            drawn = game.draw();
        });
        // Once the grid is at rest there is nothing to draw, and such frames would make the mean
        // look better than the scrolling is. If none was drawn at all, `mean` throws.
        if (drawn) costs.push_back(cost);
    }
    return mean(costs);
}

/// From the tap until the tiles are in and the record turns.
Cost longestFrameAfterTapOn(BenchGame& game, const engine::Object& button) {
    // Worked out before the clock starts. The button is not used again, as the tap may change the
    // screen it stands on.
    const Point at = button.bounds().centre();
    Costs costs{costOf([&] {
        game.tap(at);
        game.draw();
    })};
    // Three seconds of frames at 60 a second. Those without anything to draw may stay in the list,
    // since cheap frames do not change the longest.
    for (int i = 0; i < 3 * framesInASecond; ++i) costs.push_back(game.frame());
    return longest(costs);
}

}  // namespace

void gameFrame(benchmark::State& rounds, Table& table) {
    BenchGame game;
    // Each round ends by moving on to another level, so nine rounds need ten songs; without the
    // extra one the last `playLevel` would have nowhere to go.
    game.serveSongs(static_cast<int>(rounds.max_iterations) + 1);
    game.startAtHome();
    player::openPlaylist(game, BenchGame::longPlaylist);

    Costs turning;
    Costs image;
    for ([[maybe_unused]] auto round : rounds) {
        turning.push_back(median(game.drawnFrames(2 * framesInASecond)));
        image.push_back(median(fullScreenImageFrames(game, 2 * framesInASecond)));
        game.playLevel();
    }
    table.add("a frame of the game screen / one full-screen image", median(turning), median(image),
              {Limit::Kind::Times, 3});
}

void gridFrame(benchmark::State& rounds, Table& table) {
    BenchGame many;
    BenchGame few;
    many.servePlaylists(500);
    few.servePlaylists(6);
    many.startAtHome();
    few.startAtHome();

    Costs ofMany;
    Costs ofFew;
    for ([[maybe_unused]] auto round : rounds) {
        ofMany.push_back(scrolledFrame(many));
        ofFew.push_back(scrolledFrame(few));
    }
    table.add("a frame of the scrolling grid, 500 playlists / 6", median(ofMany), median(ofFew),
              {Limit::Kind::Times, 1.5});
}

void levelStart(benchmark::State& rounds, Table& table) {
    Costs first;
    Costs next;
    Costs turning;
    for ([[maybe_unused]] auto round : rounds) {
        // A new run each time: the first level is the one that builds the screen and decodes its art.
        BenchGame game;
        game.startAtHome();
        // The home screen is drawn once before the tap, so that its own first picture is not
        // charged to the start of the level.
        game.draw();
        first.push_back(longestFrameAfterTapOn(game, player::tileOf(game, BenchGame::firstPlaylist)));
        // Taken between the two starts and in the same run, so that both are held against the same
        // usual frames.
        turning.push_back(median(game.drawnFrames(framesInASecond)));
        player::solve(game);
        game.draw();
        next.push_back(longestFrameAfterTapOn(game, game.findNamed("btn_continue")));
    }
    constexpr Limit limit{Limit::Kind::Times, 8};
    table.add("the longest frame as a run's first level starts / a usual one", median(first), median(turning),
              limit);
    table.add("the longest frame as the next level starts / a usual one", median(next), median(turning),
              limit);
}

}  // namespace bench
