#include "support/playing.hpp"

#include <stdexcept>

namespace support::player {
namespace {

using engine::Json;

/// Long enough for the slowest change of scene, and for a level's tiles to come in.
constexpr auto settleTime = 1200ms;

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

}  // namespace

void editProfile(GameHarness& harness, const Json& keys) {
    const std::string file = "quiz_profile";
    harness.writeJson(file, merged(harness.readJson(file), keys));
}

void editProgress(GameHarness& harness, const std::string& playlistId, const Json& keys) {
    const std::string file = "songs/categories_save";
    Json progress = merged(harness.readJson(file), {});
    progress.set(playlistId, merged(progress[playlistId], keys));
    harness.writeJson(file, progress);
}

void start(GameHarness& harness) {
    harness.restart();
    awaitScene(harness, game::scene_names::menu);
}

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

void awaitScene(GameHarness& harness, std::string_view name) {
    const auto arrived = [&] { return scene(harness) == name && !harness.showsNamed("loader_bg"); };
    // An overlay may come up only once the scene is in, and more may come in behind it.
    for (int round = 0; round < 2; ++round) {
        await(harness, name, arrived);
        harness.advance(settleTime);
    }
}

engine::Object tileOf(GameHarness& harness, const std::string& playlist) {
    return harness.findNamed("playlist:" + playlist);
}

std::string badgeOf(GameHarness& harness, const std::string& playlist) {
    std::string badge;
    for (const engine::Object& part : engine::Group(tileOf(harness, playlist).node()).children()) {
        if (part.name() == "badge_level") return engine::Text::from(part).text();
        if (part.name() == "badge") badge = engine::Image::from(part).file().name;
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

}  // namespace support::player
