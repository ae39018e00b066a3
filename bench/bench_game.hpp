/// The game in the harness, at the size of its window on a full HD screen, with catalogues of any size.
#pragma once

#include <string>

#include "bench/cost.hpp"
#include "support/playing.hpp"

namespace bench {

inline constexpr engine::Size windowSize{570, 1016};
inline constexpr double pixelScale = windowSize.h / 570;  ///< The height of the usual device's content.

/// Waits until OpenGL has done all that it was asked to. Reading the picture back would do as well, but
/// would add the same time to both sides of a comparison.
void finishDrawing();

class BenchGame : public support::GameHarness {
public:
    static constexpr const char* firstPlaylist = "Sing-along";
    /// The playlist of `serveSongs`, which the player owns.
    static constexpr const char* longPlaylist = "Classical";
    /// After so many levels its answers come round again.
    static constexpr int songCycle = 5;

    /// The player is past the tutorial and has paid not to be interrupted.
    BenchGame();

    /// Before the launch. The usual records are repeated under new ids, so their files are real.
    void servePlaylists(int count);
    void serveSongs(int count);

    /// Launches, and waits until the home screen is still and its downloads are over.
    void startAtHome();
    void playLevel();

    /// Says whether there was anything to draw.
    bool draw();
    /// A whole frame, drawn if anything changed.
    Cost frame();
    /// Throws when one of them has nothing to draw.
    Costs drawnFrames(int count);

private:
    engine::Json usualRecords(const std::string& file, const std::string& key);
};

}  // namespace bench
