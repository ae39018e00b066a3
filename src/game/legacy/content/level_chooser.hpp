/// Picks the song of the next level and deals its letters, into the profile's `currentQ` and `letters`.
#pragma once

#include "engine/core/signal.hpp"
#include "game/legacy/library.hpp"

namespace game {
struct Toolkit;
}

namespace game::legacy {

class Downloader;
class LoaderPopup;
struct LevelState;
struct Session;

struct LevelRequest {
    bool continuing = false;  ///< From the level-won popup: go on even if no song is on the device.
    bool keepSavedBoard = false;
};

/// The answer's letters and fillers; in that order for the tutorial, else shuffled.
BoardLetters GenerateKeyboard(Random& random, std::string_view answer, bool tutorial);

class LevelChooser {
public:
    LevelChooser(const Toolkit& kit, const Session& session, LevelState& level, Library& library,
                 Downloader& downloader, LoaderPopup& loadingPopup);

    /// For the playlist last played. False when it has nothing to play.
    bool LoadContent(LevelRequest request = {});
    /// `LoadContent`, if no level has been chosen yet and the playlist at `position` has a song ready.
    void loadFirstContent(int position);
    /// One of the easiest songs not yet played.
    std::optional<std::string> ChooseContent();

    /// The playlist is played out and the current home screen is about to open: the level-won popup closes.
    Signal<> playlistOver;
    bool DlBegan = false;  ///< A songs list has arrived since the last `LoadContent`.

private:
    void leavePlaylist();
    void takeSong(const std::string& musicId);
    void dealLetters(bool keepSavedBoard);

    const Toolkit& kit_;
    const Session& session_;
    LevelState& level_;
    Library& library_;
    Downloader& downloader_;
    LoaderPopup& loadingPopup_;
};

}  // namespace game::legacy
