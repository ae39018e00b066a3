/// The fixture of tests that play the earlier home screen.
#pragma once

#include "../earlier_screens_test.hpp"
#include "desktop/stand_ins/services/local_services.hpp"
#include "engine/display/scene.hpp"
#include "support/playing.hpp"

namespace game::legacy {

class EarlierHome : public EarlierScreensTest {
protected:
    /// A blank scene takes the current game screen's place: that one turns back unless the player has chosen
    /// a playlist on the current home screen.
    void SetUp() override {
        kit().scenes.add(game::scene_names::game,
                         [this] { return std::make_unique<CountedScene>(scheduler(), gameShows_); });
    }

    void enterPastTutorial() {
        skipTutorial();
        enterHome();
    }

    /// Enters the screen and leaves the catalogue alone.
    void show() { kit().scenes.gotoScene(homeSceneName, {.params = StayOnScreen{}}); }

    Object tile(int position) { return findNamed(fmt::format("tile{}", position)); }
    std::string badge(int position) { return support::player::badgeOn(tile(position)); }
    ListedPlaylist& playlist(int position) { return *earlier().library.playlistAt(position); }

    void tapTile(int position) {
        tap(tile(position));
        advance(1s);
    }

    /// Runs the speed test before the screen exists, as for a player who comes from the earlier game screen.
    void connectFirst() {
        earlier().networkCheck.start();
        ASSERT_TRUE(advanceUntil([this] { return earlier().connection.isReachable; }));
    }

    bool popupIsUp() { return showsNamed("btn_buy_cat"); }
    /// The game screen is up, and was opened only once.
    bool inGame() { return scene() == game::scene_names::game && gameShows_ == 1; }

private:
    class CountedScene : public Scene {
    public:
        CountedScene(Scheduler& scheduler, int& shows) : Scene(scheduler), shows_(shows) {}
        void create(const Group&) override {}
        void willShow(const std::any&) override { ++shows_; }

    private:
        int& shows_;
    };

    int gameShows_ = 0;
};

}  // namespace game::legacy
