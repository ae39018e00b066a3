/*
 * Plays the real program by clicking, with what two games in the harness have found out. The
 * rehearsal leaves the saves and the places of the buttons on the home screen; a second game gives
 * the answers and the place of the continue button. The program then runs on the rehearsal's
 * folder, so its progress can be read there. A click needs the window that `awaitHome` finds, and
 * no letter is clicked before a save shows the level it belongs to.
 */
#include "bench/real_game.hpp"

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "engine/core/utf8.hpp"

namespace bench {

using namespace std::chrono_literals;
using std::this_thread::sleep_for;
namespace player = support::player;

namespace {

// The key of `BenchGame::firstPlaylist` in the saves, so the two must mean the same playlist.
const std::string playlistId = "1";
constexpr auto settleTime = 3s;

}  // namespace

RealGame::RealGame(const support::VirtualScreen& screen) : screen_(screen) {
    rehearsal_.startAtHome();
    optionsButton_ = rehearsal_.findNamed("btn_options").bounds().centre();
    playlistTile_ = player::tileOf(rehearsal_, BenchGame::firstPlaylist).bounds().centre();
    rehearsal_.quit();

    // The solving is done in a game of its own, so that the rehearsal, whose saves the program
    // opens, has not played any level.
    BenchGame winner;
    winner.startAtHome();
    player::openPlaylist(winner, BenchGame::firstPlaylist);
    player::solve(winner);
    for (const auto& [id, song] : winner.app().gameState().currentCategory->songsData()) {
        answers_[id] = game::spelling(song->answer);
    }
    continueButton_ = winner.findNamed("btn_continue").bounds().centre();
}

void RealGame::launch() {
    // `emplace` destroys the old value first, so a process that still runs is ended before the new
    // one starts.
    process_.emplace(std::vector<std::string>{PELLORA_PROGRAM, "--documents", rehearsal_.documentsFolder(),
                                              "--device", rehearsal_.setup().device},
                     std::vector{screen_.variable()});
}

void RealGame::openOptions() {
    awaitHome();
    click(optionsButton_);
    sleep_for(settleTime);
}

void RealGame::playFirstPlaylist() {
    awaitHome();
    click(playlistTile_);
    for (int level = 1;; ++level) {
        game::CategoryState progress;
        const bool arrived = support::eventually([&] {
            sleep_for(settleTime);
            progress = savedProgress();
            // Until the new board is saved, the file may still hold the level before, whose
            // letters would then be spelt again.
            return progress.finished || (progress.level == level && !progress.touchboardState.empty());
        });
        if (!arrived) throw std::runtime_error(fmt::format("Stuck before level {}", level));
        if (progress.finished) return;
        spell(progress);
        sleep_for(settleTime);
        click(continueButton_);
    }
}

void RealGame::awaitHome() {
    window_ = screen_.findWindow();
    const std::string size = fmt::format("{}x{}", windowSize.w, windowSize.h);
    // The places found in the rehearsal, once scaled, fit a window of this size alone.
    if (screen_.xdotool({"getwindowgeometry", window_}).find(size) == std::string::npos) {
        throw std::runtime_error("The window does not measure " + size);
    }
    sleep_for(settleTime);
}

void RealGame::click(engine::Point content) const {
    screen_.click(window_, static_cast<int>(content.x * pixelScale),
                  static_cast<int>(content.y * pixelScale));
}

game::CategoryState RealGame::savedProgress() const {
    // Hiding the window brings about the save, and showing it again lets the next clicks land. The
    // pauses give the game time for both.
    for (const char* action : {"windowunmap", "windowmap"}) {
        screen_.xdotool({action, "--sync", window_});
        sleep_for(500ms);
    }
    return game::CategoryState::fromJson(rehearsal_.readJson("songs/categories_save")[playlistId]);
}

void RealGame::spell(const game::CategoryState& progress) const {
    game::TouchboardState board = progress.touchboardState;
    for (const std::string& letter : engine::utf8::characters(answers_.at(progress.levelID.value()))) {
        const auto tile = std::ranges::find(board, letter, &game::TouchboardLetterState::value);
        if (tile == board.end()) throw std::runtime_error("The saved board lacks " + letter);
        click({tile->x, tile->y});
        // A letter that comes twice needs two tiles: in ANNA, the second N must not find the tile
        // of the first.
        board.erase(tile);
        sleep_for(200ms);
    }
}

}  // namespace bench
