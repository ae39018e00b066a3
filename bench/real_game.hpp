/// The real program in a window, on the saves of a player who has launched it before.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "bench/bench_game.hpp"
#include "program/virtual_screen.hpp"

namespace bench {

class RealGame {
public:
    /// Rehearses in the harness, which leaves the saves and tells where the buttons are.
    explicit RealGame(const support::VirtualScreen& screen);

    /// These return at once.
    void launch();
    void kill() { process_.reset(); }
    pid_t id() const { return process_->id(); }

    /// These start from a launch, and take as long as they take a player.
    void openOptions();
    void playFirstPlaylist();

    const std::string& window() const { return window_; }

private:
    void awaitHome();
    void click(engine::Point content) const;
    /// Minimising makes the game save its board.
    game::CategoryState savedProgress() const;
    void spell(const game::CategoryState& progress) const;

    const support::VirtualScreen& screen_;
    BenchGame rehearsal_;
    engine::Point optionsButton_;
    engine::Point playlistTile_;
    engine::Point continueButton_;
    std::map<std::string, std::string> answers_;
    std::optional<support::Process> process_;
    std::string window_;
};

}  // namespace bench
