/*
 * Drives the game through the harness and times its frames. A catalogue has to be scripted into
 * the local services first, since the launch in `startAtHome` downloads it; playing and measuring
 * come after. Each timed frame goes through `draw`, which waits for OpenGL, so a cost holds the
 * drawing itself and not just the handing over of commands.
 */
#include "bench/bench_game.hpp"

#include <SDL.h>

#include <stdexcept>

#include "desktop/files/disk_files.hpp"
#include "desktop/stand_ins/services/local_services.hpp"

namespace bench {

using engine::Json;
using namespace std::chrono_literals;
namespace player = support::player;

namespace {

const std::string longPlaylistId = "2";

// Record n is a copy of number (n - 1) % cycle under its own id and score: with a cycle of 5, the
// sixth is the first again with the id 6. The cycle must be at least 1 and no longer than the
// records.
Json repeated(const Json& records, int cycle, int count) {
    Json list = Json::array();
    for (int n = 1; n <= count; ++n) {
        Json record = records.items().at(static_cast<std::size_t>((n - 1) % cycle));
        record.set("id", std::to_string(n));
        record.set("score", n);
        list.push(std::move(record));
    }
    return list;
}

}  // namespace

void finishDrawing() {
    const auto glFinish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    if (glFinish == nullptr) throw std::runtime_error("OpenGL is not running");
    glFinish();
}

BenchGame::BenchGame() {
    setup().pixelScale = pixelScale;
    player::editProfile(*this, Json::object({{"tutorial", false}, {"premium", true}}));
}

Json BenchGame::usualRecords(const std::string& file, const std::string& key) {
    return disk().readJson("stand_ins/catalogue/" + file)[key];
}

void BenchGame::servePlaylists(int count) {
    const Json usual = usualRecords("categories_en.json", "categories");
    const Json list = repeated(usual, static_cast<int>(usual.items().size()), count);
    services().script("/catalogue/api/get_categories/",
                      {.body = Json::object({{"categories", list}}).dump()});
}

void BenchGame::serveSongs(int count) {
    // Just the first `songCycle` records are repeated, which is what makes the answers come round
    // at a known distance.
    const Json list =
        repeated(usualRecords("songs/" + longPlaylistId + ".json", "elements"), songCycle, count);
    services().script("/catalogue/api/get_songs/" + longPlaylistId + "/",
                      {.body = Json::object({{"elements", list}}).dump()});
    player::editProgress(*this, longPlaylistId, Json::object({{"unlocked", true}}));
}

void BenchGame::startAtHome() {
    player::start(*this);
    // Five seconds of the game's time without a catalogue request count as quiet; a request in
    // them earns another five.
    do {
        services().forgetRequests();
        advance(5s);
    } while (!services().requests("/catalogue/").empty());
}

void BenchGame::playLevel() {
    player::solve(*this);
    player::continueToNextLevel(*this);
}

bool BenchGame::draw() {
    if (!display().draw()) return false;
    finishDrawing();
    return true;
}

Cost BenchGame::frame() {
    return costOf([this] {
        nextFrame();
        draw();
    });
}

Costs BenchGame::drawnFrames(int count) {
    Costs costs;
    for (int i = 0; i < count; ++i) {
        costs.push_back(costOf([this] {
            nextFrame();
            // A frame that is not drawn costs next to nothing and would pull the callers' medians
            // down.
            if (!draw()) throw std::runtime_error("The screen stands still");
        }));
    }
    return costs;
}

}  // namespace bench
