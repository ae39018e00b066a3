/*
 * Turns a playlist's progress into a JSON entry and back. eachSwitch and eachFlag name the
 * true-or-false fields once for both directions, so reading and writing cannot drift apart; the
 * other fields are handled one by one in fromJson and toJson. fromJson bounds several numbers and
 * drops song ids for the current, past and queued songs that are not plain names. Whether the
 * current and queued ids are still listed is settled later, by Category::reconcileProgress.
 */
#include "game/catalogue/category_state.hpp"

#include <algorithm>

#include "engine/device/file_ref.hpp"
#include "game/foundation/json_fields.hpp"

namespace game {
namespace {

// Reading passes a changeable state and writing a const one, which is why the parameter is
// `auto&`. A switch added here is both loaded and saved.
void eachSwitch(auto& state, const auto& visit) {
    visit("unlocked", state.unlocked);
    visit("finished", state.finished);
    visit("gotSongs", state.gotSongs);
    visit("gotThumb", state.gotThumb);
    visit("gotPreview", state.gotPreview);
    visit("longerPreview", state.longerPreview);
}

void eachFlag(auto& flags, const auto& visit) {
    visit("finished", flags.finished);
    visit("used", flags.used);
}

// A saved id names files to delete, so it is trusted no more than one from the service.
std::optional<std::string> songId(const Json& value) {
    const auto id = value.textOrNumber();
    return id && isPlainName(*id) ? id : std::nullopt;
}

}  // namespace

CategoryState CategoryState::fromJson(const Json& entry) {
    CategoryState state;
    eachSwitch(state, FieldReader{entry});
    // Numeric text counts as well: "7" gives 7, while 0 and -3 give 1.
    state.level = std::max(1, entry["level"].integerOrNumericText().value_or(1));
    state.levelID = songId(entry["levelID"]);
    state.lastLevelID = songId(entry["lastLevelID"]);
    state.lastLastLevelID = songId(entry["lastLastLevelID"]);
    // A saved song outweighs the finished flag, since a finished playlist has no current song.
    state.finished = state.finished && !state.levelID;
    state.timeSpent = std::chrono::seconds(std::max(0, entry["timeSpent"].integer().value_or(0)));
    // A saved 5 becomes 2, which also caps what jokersSpent counts for removes.
    state.removesUsed = std::clamp(entry["removesUsed"].integer().value_or(0), 0, maxRemoves);
    state.remoteVersion = entry["remoteVersion"].numberOrNumericText().value_or(1);

    for (const Json& tile : entry["touchboardState"].items()) {
        state.touchboardState.push_back(TouchboardLetterState::fromJson(tile));
    }
    for (const Json& queued : entry["nextLevelIds"].items()) {
        // A bad id drops out alone; repeats are left for reconcileProgress to remove.
        if (const auto id = songId(queued)) state.nextLevelIds.push_back(*id);
    }
    for (const auto& [id, flags] : entry["songsState"].members()) {
        eachFlag(state.songsState[id], FieldReader{flags});
    }
    return state;
}

Json CategoryState::toJson() const {
    Json board = Json::array();
    for (const TouchboardLetterState& tile : touchboardState) board.push(tile.toJson());

    Json songs = Json::object();
    for (const auto& [id, flags] : songsState) {
        Json song = Json::object();
        eachFlag(flags, FieldWriter{song});
        songs.set(id, std::move(song));
    }

    Json entry = Json::object({
        {"level", level},
        {"levelID", finished ? Json(false) : Json(levelID)},
        {"lastLevelID", lastLevelID},
        {"lastLastLevelID", lastLastLevelID},
        {"lastCache", 0},
        {"timeSpent", timeSpent.count()},
        {"nextLevelIds", Json::array(Json::Array(nextLevelIds.begin(), nextLevelIds.end()))},
        {"removesUsed", removesUsed},
        {"remoteVersion", remoteVersion},
    });
    eachSwitch(*this, FieldWriter{entry});
    entry.set("touchboardState", std::move(board));
    entry.set("songsState", std::move(songs));
    return entry;
}

// Resets each thing that jokersSpent counts, so the same jokers are not refunded twice.
void CategoryState::clearLevel() {
    touchboardState.clear();
    longerPreview = false;
    timeSpent = {};
    removesUsed = 0;
}

}  // namespace game
