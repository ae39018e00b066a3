/*
 * Plays the game through a harness: it finds objects by name on screen, taps them and advances the
 * harness until the result shows. Save files are edited as JSON before a launch. Board, rack and
 * badge are read afresh from the display on each call, so nothing is remembered here between
 * calls; `solve` alone asks the game state for the answer. A wait that fails throws, with the
 * texts on screen in its message, so later steps do not run on the wrong screen.
 */
#include "support/playing.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/utf8.hpp"

namespace support::player {
namespace {

using engine::Json;

/// Long enough for the slowest change of scene, and for a level's tiles to come in.
constexpr auto settleTime = 1200ms;
/// Long enough for a tile to move.
constexpr auto moveTime = 220ms;

// Where both hold a key, `keys` wins. The merge is shallow: a nested object in `keys` replaces the
// old one whole.
Json merged(Json object, const Json& keys) {
    if (object.isNull()) object = Json::object();
    for (const auto& [key, value] : keys.members()) object.set(key, value);
    return object;
}

void await(GameHarness& harness, std::string_view what, const std::function<bool()>& condition) {
    if (harness.advanceUntil(condition)) return;
    throw std::runtime_error(
        fmt::format("Waited in vain for {}. On screen: {}", what, game::join(harness.texts(), " | ")));
}

// Rounding y puts tiles at 99.8 and 100.2 into one row, where x alone then decides; unrounded, the
// tiny difference would outrank left and right.
std::vector<engine::Object> inReadingOrder(std::vector<engine::Object> objects) {
    std::ranges::sort(objects, {}, [](const engine::Object& object) {
        return std::pair(std::lround(object.y()), object.x());
    });
    return objects;
}

// The letter is the tile's last child, so the tile must be a group with at least one child.
engine::Text letterOf(const engine::Object& tile) {
    return engine::Text::from(engine::Group(tile.node()).children().back());
}

void awaitWinPopup(GameHarness& harness) {
    await(harness, "the win popup", [&] { return harness.showsNamed("win_popup"); });
    harness.advance(500ms);
}

}  // namespace

void editProfile(GameHarness& harness, const Json& keys) {
    const std::string file = "quiz_profile";
    // Without this key it would pass for the profile of an older version, which cannot be reset.
    const Json fresh = Json::object({{"currentLevel", 0}});
    // The inner merge lays the saved file over the default, the outer one lays the caller's keys
    // over both: a saved `currentLevel` of 4 survives an edit of `credits`.
    harness.writeJson(file, merged(merged(fresh, harness.readJson(file)), keys));
}

void editProgress(GameHarness& harness, const std::string& playlistId, const Json& keys) {
    const std::string file = "songs/categories_save";
    // Merging with nothing adds no key; it turns a null into an object that can be filled.
    Json progress = merged(harness.readJson(file), {});
    progress.set(playlistId, merged(progress[playlistId], keys));
    harness.writeJson(file, progress);
}

void start(GameHarness& harness) {
    harness.restart();
    awaitScene(harness, game::scene_names::menu);
}

// Overwrites the saved credits even when `coins` is left at 0. A running game is quit before the
// profile changes, and `start` then launches it on the new one.
void startPastTutorial(GameHarness& harness, int coins) {
    if (harness.running()) harness.quit();
    editProfile(harness, Json::object({{"tutorial", false}, {"credits", coins}}));
    start(harness);
}

game::Profile& profile(GameHarness& harness) {
    return harness.app().kit().profile;
}

std::string scene(GameHarness& harness) {
    return harness.platform().scenes.currentName();
}

// Both rounds end with the settle time, so at least 2.4 seconds of harness time pass even if the
// scene is already in. An overlay that comes up during the first settling is waited out by the
// second round.
void awaitScene(GameHarness& harness, std::string_view name) {
    const auto arrived = [&] { return scene(harness) == name && !harness.showsNamed("loader_bg"); };
    // An overlay may come up only once the scene is in, and more may come in behind it.
    for (int round = 0; round < 2; ++round) {
        await(harness, name, arrived);
        harness.advance(settleTime);
    }
}

void openOptions(GameHarness& harness) {
    harness.tapNamed("btn_options");
    awaitScene(harness, game::scene_names::options);
}

engine::Object tileOf(GameHarness& harness, const std::string& playlist) {
    return harness.findNamed("playlist:" + playlist);
}

std::string badgeOf(GameHarness& harness, const std::string& playlist) {
    return badgeOn(tileOf(harness, playlist));
}

// The last child of the part named "badge" decides: a text is returned as the level, otherwise the
// image's file name is searched for a state. A file name with neither state comes back whole, and
// a tile without a badge gives an empty string.
std::string badgeOn(const engine::Object& tile) {
    std::string badge;
    for (const engine::Object& part : engine::Group(tile.node()).children()) {
        if (part.name() != "badge") continue;
        const engine::Object face = engine::Group(part.node()).children().back();
        if (const engine::Text level = engine::Text::from(face)) return level.text();
        badge = engine::Image::from(face).file().name;
    }
    for (const char* state : {"locked", "completed"}) {
        if (badge.find(state) != std::string::npos) return state;
    }
    return badge;
}

void openPlaylist(GameHarness& harness, const std::string& playlist) {
    harness.tap(tileOf(harness, playlist));
    awaitScene(harness, game::scene_names::game);
}

std::vector<engine::Object> boardTiles(GameHarness& harness) {
    auto tiles = harness.allNamed("tile");
    // Those in the rack are drawn smaller.
    std::erase_if(tiles, [](const engine::Object& tile) { return tile.xScale() != 1; });
    return inReadingOrder(std::move(tiles));
}

std::string boardText(GameHarness& harness) {
    std::string letters;
    for (const engine::Object& tile : boardTiles(harness)) letters += letterOf(tile).text();
    return letters;
}

// When a letter is on the board several times, the first in reading order is taken.
engine::Object boardTile(GameHarness& harness, std::string_view letter) {
    for (const engine::Object& tile : boardTiles(harness)) {
        if (letterOf(tile).text() == letter) return tile;
    }
    throw std::runtime_error(fmt::format("No {} on the board, which holds {}", letter, boardText(harness)));
}

// Slot 1 is index 0. A number below 1 turns into a huge index, so `at` throws for it just as for
// one past the last slot.
engine::Object slot(GameHarness& harness, int number) {
    return inReadingOrder(harness.allNamed("rack_part")).at(static_cast<std::size_t>(number - 1));
}

// A tile belongs to the slot whose bounds contain its position, whatever its scale.
engine::Text letterIn(GameHarness& harness, int slotNumber) {
    const engine::Bounds area = slot(harness, slotNumber).bounds();
    for (const engine::Object& tile : harness.allNamed("tile")) {
        if (area.contains(tile.position())) return letterOf(tile);
    }
    return {};
}

std::string rackText(GameHarness& harness) {
    std::string letters;
    for (int number = 1; number <= std::ssize(harness.allNamed("rack_part")); ++number) {
        const engine::Text letter = letterIn(harness, number);
        letters += letter ? letter.text() : "_";
    }
    return letters;
}

// Splits by character, not byte, so a Cyrillic letter is one tap. The wait between taps matters
// for doubled letters: the tile is looked up anew each time, and the one just tapped must have
// left the board by then.
void spell(GameHarness& harness, std::string_view letters) {
    for (const std::string& letter : engine::utf8::characters(letters)) {
        harness.tap(boardTile(harness, letter));
        harness.advance(moveTime);
    }
}

void solve(GameHarness& harness) {
    std::string missing;
    std::vector<engine::Text> wrong;
    int number = 0;
    for (const std::string& letter : engine::utf8::characters(harness.app().gameState().currentAnswer)) {
        const engine::Text placed = letterIn(harness, ++number);
        if (placed.text() == letter) continue;
        // Wrong tiles are only collected here, so that the rack does not change while it is still
        // being compared.
        if (placed) wrong.push_back(placed);
        missing += letter;
    }
    // These go back before spelling, because `boardTile` cannot find a tile in the rack and its
    // letter may be needed in another slot.
    for (const engine::Text& placed : wrong) harness.tap(placed);
    harness.advance(moveTime);
    spell(harness, missing);
    awaitWinPopup(harness);
}

void continueToNextLevel(GameHarness& harness) {
    awaitWinPopup(harness);
    harness.tapNamed("btn_continue");
    // The next level has the same scene name, so the first check can pass while the old one is
    // still up; the settle time and second round cover the change.
    awaitScene(harness, game::scene_names::game);
}

}  // namespace support::player
