/// The earlier game screen on its second level, with an excerpt whose pitch tells the second that is heard.
#pragma once

#include <cmath>

#include "desktop/audio/open_al_audio.hpp"
#include "desktop/host/machine.hpp"
#include "game/legacy/file_names.hpp"
#include "game/legacy/game/spelling.hpp"
#include "support/samples.hpp"

namespace game::legacy {

class Listening : public Spelling {
protected:
    using Phase = MusicManager::Phase;

    static constexpr int silence = -1;
    static constexpr int trackSeconds = 32;
    /// Enough for the tonearm to swing on or off.
    static constexpr Millis swing = 500ms;

    void SetUp() override {
        skipTutorial();
        enterGame();
        skipSong();
        tapText("Continue");

        std::vector<double> pitches;
        for (int second = 0; second < trackSeconds; ++second) pitches.push_back(lowest + step * second);
        writeDocument(excerptFile(), support::wavOf(support::tones(pitches, 1s)));
        advance(200ms);
        awaitPhase(Phase::Playing);
    }

    MusicManager& player() { return earlier().mManager; }
    std::string excerptFile() { return documents::excerpt(saved().currentId.value()).name; }
    Point record() { return findNamed("vinyl_disc").bounds().centre(); }

    void awaitPhase(Phase phase, Millis limit = 1s) {
        ASSERT_TRUE(advanceUntil([&] { return player().phase() == phase; }, limit));
    }

    /// As a paid skip does, and waits for the jingle to end.
    void skipSong() {
        earlier().game.screen->onNextBtnRelease();
        advance(200ms);
        ASSERT_TRUE(advanceUntil([this] { return !audio().isBusy(1); }));
    }

    support::Samples hear() {
        machine().audio().startRecording();
        advance(150ms);
        return support::between(machine().audio().takeMixed(), 30ms, 140ms);
    }

    /// Which second of the track sounds now, from 0.
    int secondHeard() {
        const support::Samples heard = hear();
        if (support::loudness(heard) < 0.001) return silence;
        return static_cast<int>(std::lround((support::dominantPitch(heard) - lowest) / step));
    }

private:
    static constexpr double lowest = 300;
    static constexpr double step = 100;
};

}  // namespace game::legacy
