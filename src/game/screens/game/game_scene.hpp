/// The game screen, and the cycle of a level: fetch the song, play it, let it be solved, celebrate.
#pragma once

#include <optional>

#include "engine/display/scene.hpp"
#include "game/screens/common/topbar.hpp"
#include "game/screens/game/excerpt_player.hpp"
#include "game/screens/game/jokers.hpp"
#include "game/screens/game/rack.hpp"
#include "game/screens/game/scenery.hpp"
#include "game/screens/game/touchboard.hpp"
#include "game/screens/game/tutorial.hpp"
#include "game/screens/game/win_popup.hpp"

namespace game {

class DownloadManager;

/// Open it once `GameState` holds a playlist and a song.
class GameScene : public Scene {
public:
    GameScene(const TopbarContext& context, GameState& state, DownloadManager& downloadManager,
              AdsManager& adsManager);

    void create(const Group& view) override;
    void willShow(const std::any& params) override;
    void didShow(const std::any& params) override;
    void willHide() override;
    void didHide() override;

private:
    enum class Phase { Idle, Fetching, Playing };
    enum class Entry { Visit, FromWin };

    void onShow(Entry entry);
    void onSongReady(Entry entry);
    void refresh(Entry entry);
    bool launchSound();
    void showAnswerType() const;
    void appear(Millis delay);
    void onLetterMoved(void (Tutorial::*check)());

    void win();
    void onContinue(const Song& next);
    void leaveFinishedPlaylist() const;

    bool canGoBack() const;
    void goBack();
    void endLevel();

    TopbarContext context_;
    const Toolkit& kit_;
    GameState& state_;
    DownloadManager& downloadManager_;
    AdsManager& adsManager_;
    Rack rack_;
    Touchboard board_;

    Group view_;
    std::optional<SceneFiller> elements_;
    std::optional<Scenery> scenery_;
    std::optional<WinPopup> winPopup_;
    std::optional<Topbar> topbar_;
    std::optional<ExcerptPlayer> excerpt_;
    std::optional<Tutorial> tutorial_;
    std::optional<Jokers> jokers_;
    Text answerCheat_;  ///< Shows the answer in a debug build.

    Phase phase_ = Phase::Idle;
    FileRef excerptFile_;
    Owner level_;     ///< Holds what must not outlast the level, or the visit.
    Task startLock_;  ///< While this or the next is pending, the player cannot go back.
    Task goBackTimer_;
};

}  // namespace game
