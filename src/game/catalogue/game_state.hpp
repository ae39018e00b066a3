/// The game in progress: the playlist being played, its song and answer, wins, saves and reminders.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/core/signal.hpp"
#include "game/catalogue/category.hpp"
#include "game/online/webservice.hpp"

namespace game {

class BriskoApi;
class DownloadManager;

/// What the win popup shows.
struct PreviousInfo {
    int level = 0;  ///< The one that follows the win.
    std::string artist;
    std::string title;
    std::string answer;
    std::string spotify;
    std::string coverPath;
};

struct LetterCheck {
    explicit operator bool() const { return correct; }

    bool correct = false;
    std::string expected;
};

class GameState : private Owner {
public:
    /// Gives none while no board is built.
    using BoardExport = std::function<std::optional<TouchboardState>()>;

    GameState(const Toolkit& kit, DownloadManager& downloadManager, const BriskoApi& briskoApi);

    /// These three answer inside the call unless the songs list has to be downloaded.
    void switchCategory(const Owner& owner, int position, SongCallback done);
    void getCurrentSong(const Owner& owner, SongCallback done);
    void nextLevel(const Owner& owner, SongCallback done);

    /// Starts the level's clock.
    void startPlaying();

    /// Saves, then either runs `onWrong` or has `win` follow shortly. While a win is on its way, or `won` is
    /// set, a check sets off nothing.
    LetterCheck checkWin(std::span<const RackSlot> slots, const Callback& onWrong);
    /// `index` counts the characters of `currentAnswer` from 1.
    LetterCheck checkLetter(int index, const std::string& letter) const;
    /// Does nothing while `won` is set.
    void win();
    /// From a right answer until `won` is cleared.
    bool solved() const { return won || winTimer_.pending(); }

    void addLongerPreview();
    bool hasLongerPreview() const;

    void setTouchboardRef(const Owner& owner, BoardExport exportBoard);
    /// Keeps the board in the playlist's progress without writing anything.
    void saveCategory();
    void save();
    void reset();

    void sendNotifications() const;
    std::optional<std::string> createNotification(int count) const;

    void noConnexion(Callback continuation);
    void fetchPromotions(const Owner& owner, WebserviceCallback done);

    int currentCategoryNumber = 1;
    /// Null until the first switch. Like `previousCategory`, it points into the catalogue, which keeps every
    /// playlist it has listed for the whole run.
    Category* currentCategory = nullptr;
    Song currentSong;                      ///< Null until the first song.
    std::string currentAnswer;             ///< Upper case, without spaces.
    Category* previousCategory = nullptr;  ///< The playlist of the last win.
    PreviousInfo previousInfo;

    bool won = false;  ///< From a win until the game screen clears it, as the win popup closes.
    double rackScale = 1;
    bool crossPromoCached = false;
    Signal<> winCallback;

private:
    bool songStillInPlay() const;
    void reportWin() const;
    void leaveLevel();

    const Toolkit& kit_;
    DownloadManager& downloadManager_;
    const BriskoApi& briskoApi_;
    std::optional<WallTime> levelStartTime_;
    Task winTimer_;
    Lifetime touchboardOwner_;
    BoardExport touchboard_;
};

}  // namespace game
