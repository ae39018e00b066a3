/// A player on the game screen, in a first playlist whose songs the test chooses.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "desktop/audio/open_al_audio.hpp"
#include "desktop/host/machine.hpp"
#include "support/playing.hpp"
#include "support/samples.hpp"

namespace game {

using testing::ElementsAre;
using testing::IsEmpty;

class Level : public support::Playing {
protected:
    static constexpr const char* playlist = "Sing-along";

    /// Each second of a test's excerpt has a pitch of its own, which tells where the music has got to.
    static constexpr int excerptSeconds = 32;
    static constexpr double lowestPitch = 300;
    static constexpr double pitchStep = 50;
    static constexpr int silence = -1;

    static Json songsList(const std::vector<std::string>& answers) {
        Json::Array songs;
        for (const std::string& answer : answers) {
            const int number = static_cast<int>(songs.size()) + 1;
            songs.push_back(
                Json::object({{"id", fmt::format("s{}", number)},
                              {"answer", answer},
                              {"title", answer},
                              {"artist", "Trad."},
                              {"score", number},
                              {"url", fmt::format("http://services.localhost/test/s{}.mp3", number)}}));
        }
        return Json::object({{"elements", Json::array(std::move(songs))}});
    }

    static std::string excerptOf(std::size_t song) {
        return fmt::format("songs/1/musics/preview_s{}.mp3", song);
    }

    /// Before the first launch. The covers do not decode, which a win must survive.
    void useSongs(const std::vector<std::string>& answers) {
        std::vector<double> pitches;
        for (int second = 0; second < excerptSeconds; ++second)
            pitches.push_back(lowestPitch + pitchStep * second);
        const std::string excerpt = support::wavOf(support::tones(pitches, 1s));

        writeJson("songs/1/songs_list", songsList(answers));
        for (std::size_t song = 1; song <= answers.size(); ++song) {
            writeDocument(excerptOf(song), excerpt);
            writeDocument(fmt::format("songs/1/musics/cover_s{}.jpg", song), "no picture");
        }
    }

    /// Ends with the first song playing.
    void play(const std::vector<std::string>& answers, int coins = 0) {
        useSongs(answers);
        startPastTutorial(coins);
        openPlaylist(playlist);
    }

    /// The second of the excerpt that sounds in the next tenth of a second, or `silence`.
    int heardSecond() {
        machine().audio().startRecording();
        advance(120ms);
        const double pitch = support::dominantPitch(machine().audio().takeMixed());
        return pitch == 0 ? silence : static_cast<int>(std::lround((pitch - lowestPitch) / pitchStep));
    }

    Point recordCentre() { return findNamed("vinyl_disc").bounds().centre(); }
    double tonearm() { return findNamed("diamant_bras").rotation(); }
    bool enabled(const std::string& button) { return findNamed(button).alpha() == 1; }
    bool won() { return showsNamed("btn_continue"); }
    CategoryState& progress() { return app().gameState().currentCategory->state; }
    long eventCount(const std::string& id) { return std::ranges::count(analyticsIds(), id); }

    /// Presses the joker's button and confirms.
    void useJoker(const std::string& button) {
        tapNamed(button);
        advance(300ms);
        tapNamed("btn_use_joker");
        advance(700ms);
    }

    /// By the back key, which an Android build asks about.
    void goBack() {
        pressBack();
        advance(300ms);
        if (showsNamed("btn_yes")) tapNamed("btn_yes");
        advance(300ms);
    }
};

}  // namespace game
