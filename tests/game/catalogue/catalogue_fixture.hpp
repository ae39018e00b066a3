/// Works the catalogue of the real app directly, against local services that can be given small lists.
#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "desktop/stand_ins/services/local_services.hpp"
#include "game/app/app.hpp"
#include "support/game_test.hpp"

namespace game {

using testing::ElementsAre;
using testing::IsEmpty;

class Catalogue : public support::GameTest {
protected:
    static constexpr const char* progressFile = "songs/categories_save";
    static constexpr const char* listFile = "songs/song_categories";
    static constexpr const char* listRequest = "/catalogue/api/get_categories/";

    static std::string songsRequest(const std::string& id) { return "/catalogue/api/get_songs/" + id + "/"; }
    static std::string address(const std::string& file) { return "http://services.localhost/test/" + file; }

    static Json with(Json record, const Json::Members& changes) {
        for (const auto& [key, value] : changes) record.set(key, value);
        return record;
    }

    static Json playlistRecord(const std::string& id, const Json::Members& changes = {}) {
        return with(
            Json::object({{"id", id}, {"name", id}, {"price", 30}, {"version", 1}, {"available_in", "all"}}),
            changes);
    }

    static Json songRecord(const std::string& id, const std::string& answer, Json score) {
        return Json::object({{"id", id},
                             {"answer", answer},
                             {"score", std::move(score)},
                             {"url", address(id + ".mp3")},
                             {"cover", address(id + ".jpg")}});
    }

    /// "s1", "s2" and so on, each harder than the one before, all with the answer "Tam Zel".
    static Json::Array numberedSongs(int count) {
        Json::Array songs;
        for (int n = 1; n <= count; ++n) songs.push_back(songRecord("s" + std::to_string(n), "Tam Zel", n));
        return songs;
    }

    /// Twelve tiles at home: the letters, then fillers.
    static TouchboardState boardOf(const std::string& letters) {
        TouchboardState board(12, {.value = "Q"});
        for (int i = 1; i <= qlen(letters); ++i) board.at(i - 1).value = qsub(letters, i, i);
        return board;
    }

    /// For a board of `boardOf`.
    static void reveal(TouchboardState& board, int slot) {
        TouchboardLetterState& tile = board.at(slot - 1);
        tile.revealed = tile.inRack = true;
        tile.rackIndex = slot;
    }

    Catalogue() { services().script("/test/", {.body = "a file"}); }

    void servePlaylists(Json::Array records) {
        services().script(listRequest,
                          {.body = Json::object({{"categories", Json::array(std::move(records))}}).dump()});
    }

    void serveSongs(const std::string& id, Json::Array songs) {
        services().script(songsRequest(id),
                          {.body = Json::object({{"elements", Json::array(std::move(songs))}}).dump()});
    }

    /// Before the first launch: the catalogue is the shipped playlist and "mine", which the player owns.
    void ownPlaylist(Json::Array songs, const Json::Members& progress = {}) {
        servePlaylists({playlistRecord("1"), playlistRecord("mine")});
        serveSongs("mine", std::move(songs));
        writeJson(progressFile, Json::object({{"mine", with(Json::object({{"unlocked", true}}), progress)}}));
    }

    /// Launches if need be, and waits for the end of the catalogue pass.
    void runPass() {
        const auto over = std::make_shared<bool>(false);
        manager().refresh(owner(), [over] { *over = true; });
        ASSERT_TRUE(advanceUntil([over] { return *over; }, 60s));
    }

    void comeBackAfter(std::chrono::seconds time) {
        quit();
        skipAhead(time);
        services().forgetRequests();
        runPass();
    }

    /// Makes the playlist the current one, and gives the id of its song or "none".
    std::string open(const std::string& id) {
        const auto answer = std::make_shared<std::string>();
        game().switchCategory(owner(), playlist(id).iterator,
                              [answer](const Song& song) { *answer = song ? song->id : "none"; });
        EXPECT_TRUE(advanceUntil([answer] { return !answer->empty(); }));
        return *answer;
    }

    /// Moves on to the next song, and gives its id or "none".
    std::string nextLevel() {
        std::string answer;
        game().nextLevel(owner(), [&answer](const Song& song) { answer = song ? song->id : "none"; });
        return answer;
    }

    DownloadManager& manager() { return app().downloadManager(); }
    GameState& game() { return app().gameState(); }
    Profile& profile() { return app().kit().profile; }

    Category& playlist(const std::string& id) {
        Category* found = manager().findCategory(id);
        if (!found) throw std::runtime_error("Not listed: " + id);
        return *found;
    }

    bool networkAlertIsUp() {
        const std::string message = app().kit().words.getText("internet_failure");
        return std::ranges::count(systemTexts(), message) > 0;
    }

    std::size_t requestsTo(const std::string& prefix) { return services().targets(prefix).size(); }
    bool hasExcerpt(const std::string& song) {
        return hasDocument("songs/mine/musics/preview_" + song + ".mp3");
    }
};

}  // namespace game
