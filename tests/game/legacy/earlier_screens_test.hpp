/// The fixture of tests that play the earlier screens.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "game/app/app.hpp"
#include "game/legacy/earlier_screens.hpp"
#include "game/legacy/scene_names.hpp"
#include "support/game_test.hpp"

namespace game::legacy {

class EarlierScreensTest : public support::GameTest {
protected:
    EarlierScreens& earlier() { return app().earlierScreens(); }
    const Toolkit& kit() { return app().kit(); }
    FirstLaunchProfile& saved() { return kit().firstLaunch; }
    std::string text(std::string_view key) { return kit().words.getText(key); }
    const std::string& scene() { return kit().scenes.currentName(); }

    void skipTutorial() { saved().TUTORIAL_FLAG = false; }

    /// With no earlier screen: the speed test, the import, and the first playlist's first four songs.
    void loadCatalogue() {
        earlier().networkCheck.start();
        importCatalogue();
    }

    void enterHome() {
        kit().scenes.gotoScene(homeSceneName, {.params = StayOnScreen{}});
        importCatalogue();
    }

    /// On the playlist's current level; at first that is "Oh Susanna".
    void enterGame() {
        if (!earlier().library.listed) loadCatalogue();
        kit().scenes.gotoScene(gameSceneName);
        advance(500ms);
    }

    void enterOptions() {
        if (!earlier().library.listed) loadCatalogue();
        kit().scenes.gotoScene(optionsSceneName);
        nextFrame();
    }

    /// No screen imports the catalogue once it has arrived, so the test does.
    void importCatalogue() {
        ASSERT_TRUE(advanceUntil([this] { return earlier().connection.isReachable; }));
        ASSERT_TRUE(advanceUntil([this] { return !readJson("qcat").isNull(); }));
        earlier().loader.PrepareCategories();
        advance(2s);
        ASSERT_TRUE(advanceUntil([this] { return !earlier().loadingPopup.isOpen(); }));
        advance(SlotPopup::fadeTime);
    }
};

}  // namespace game::legacy
