#include "game/legacy/options/level_reset.hpp"

#include "engine/core/scheduler.hpp"
#include "game/legacy/file_names.hpp"
#include "game/legacy/game_link.hpp"
#include "game/legacy/library.hpp"
#include "game/legacy/save_manager.hpp"
#include "game/shop/shop.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game::legacy {
namespace {

/// Later songs are fetched again after a reset.
constexpr int songsKept = 5;
constexpr Millis homeDelay = 150ms;

}  // namespace

LevelReset::LevelReset(const Context& context)
    : Owner(context.kit.scheduler), context_(context), kit_(context.kit) {}

void LevelReset::resetLevel(int position) {
    forgetProgress(position);
    if (ListedPlaylist* playlist = context_.library.playlistAt(position)) playlist->finished = false;
    kit_.firstLaunch.aCryp[position].clear();
    kit_.firstLaunch.SaveTouchboards[position] = {};
    restartGame();
    context_.saves.SaveData();
    kit_.utils.switchScene("game");
    if (context_.game.screen != nullptr) context_.game.screen->startExcerpt();
}

void LevelReset::resetLevelAllCat() {
    Library& library = context_.library;
    std::vector<Library::SavedFlags> unlocked;
    for (int position = 1; position <= library.playlistCount(); ++position) {
        ListedPlaylist& playlist = library.listedAt(position);
        if (playlist.locked) continue;
        // It stays unlocked meanwhile: the save below may be all that is left of this run, and the
        // catalogue that would unlock it again may never be imported. Its flags follow it by id there.
        unlocked.push_back({playlist.id, playlist.locked, playlist.finished});
        forgetProgress(position);
    }
    if (unlocked.empty()) return;

    // Flags of an earlier change may still be waiting for their catalogue.
    library.CategoriesFlagSave.insert(library.CategoriesFlagSave.begin(), unlocked.begin(), unlocked.end());
    kit_.firstLaunch.aCryp.clear();
    kit_.firstLaunch.SaveTouchboards.clear();
    restartGame();
    library.LangJustChanged = true;
    context_.saves.SaveData();
    after(homeDelay, [this] { kit_.utils.switchScene("menu"); });
}

void LevelReset::forgetProgress(int position) {
    const int level = context_.library.levelAt(position);
    if (level >= 2) kit_.files.remove(documents::songCover(std::to_string(level)));
    kit_.firstLaunch.level[position] = 1;

    LevelDatabase* records = context_.library.recordsAt(position);
    if (records == nullptr) return;
    for (auto& [musicId, record] : records->fiche) {
        record.used = false;
        if (record.id > songsKept) record.rsc = false;
    }
}

void LevelReset::restartGame() {
    FirstLaunchProfile& saved = kit_.firstLaunch;
    saved.currentQ = "default";
    saved.currentT = "default";
    saved.currentPack = 1;
    saved.currentId = "1";
    saved.letters.fill("A");

    context_.level = {.lastActionMoment = kit_.scheduler.now(),
                      .lastLevelPassed = context_.level.lastLevelPassed};
    context_.connection.CORRUPTED_CONNECTION = false;
    context_.connection.CORRUPTION_LOCK = false;
    context_.shop.freeOffers().EnableBonuses();
    if (context_.game.screen != nullptr) context_.game.screen->startOver();
}

}  // namespace game::legacy
