/*
 * Saves and restores the progress made in the earlier screens, and prepares the reminder for a
 * stuck player. Level records live in library_.db, keyed by playlist id: loadLevelDatabase() fills
 * it from the files or with defaults, and SaveData() writes it back, one file per playlist. The
 * profile is saved along with them, in its long form when a game screen exists to give the board.
 */
#include "game/legacy/save_manager.hpp"

#include <array>

#include "engine/core/calendar.hpp"
#include "engine/core/scheduler.hpp"
#include "engine/device/notifications.hpp"
#include "game/catalogue/reminders.hpp"
#include "game/foundation/foundation.hpp"
#include "game/legacy/file_names.hpp"
#include "game/legacy/game_link.hpp"
#include "game/legacy/library.hpp"

namespace game::legacy {
namespace {

/// Days until the reminder, by the number of free letters already given.
constexpr std::array reminderDays{3, 7, 14};

}  // namespace

Offers loadOffers(const Files& files) {
    const Json file = files.readJson(inDocuments("quiz_offers"));
    return {file["boughtOnce"].boolean().value_or(false), file["offered75"].boolean().value_or(false)};
}

void SaveManager::SaveData() {
    if (game_.screen != nullptr) {
        saveBoard();
    } else {
        kit_.firstLaunch.SaveProfile();
    }

    Json all = Json::object();
    for (const ListedPlaylist& playlist : kit_.firstLaunch.Categories) {
        // The file of a playlist that was not loaded in this run still holds the player's progress.
        const auto records = library_.db.find(playlist.id);
        if (records == library_.db.end()) continue;
        all.set(playlist.id, records->second.toJson());
        kit_.files.writeJson(documents::levelDatabase(playlist.id), all[playlist.id]);
    }
    kit_.log.print("DB Save Data = " + all.dump());
}

void SaveManager::saveBoard() {
    FirstLaunchProfile& saved = kit_.firstLaunch;
    const BoardSnapshot board = game_.screen->snapshot();
    const int position = saved.LAST_CATEGORY_PLAYED;
    // On the win screen the level is solved, so empty letters are stored instead of those the
    // player has placed.
    saved.SaveTouchboards[position] =
        session_.currentSceneName == ScreenTag::Win ? BoardLetters{} : saved.letters;
    saved.aCryp[position] = board.placements;

    Json rack = Json::array();
    for (const auto& slot : board.rack) {
        // The size is read before the push, so the ids count from 1.
        rack.push(Json::object({{"id", rack.items().size() + 1}, {"answer", slot.answer}}));
    }
    kit_.log.print("profil saved = " + saved.saveWithBoard(std::move(rack)));
}

void SaveManager::loadLevelDatabase(int position) {
    // Records that are held but empty count as not loaded.
    if (const LevelDatabase* held = library_.recordsAt(position); held != nullptr && !held->fiche.empty())
        return;

    const std::string id = library_.idAt(position);
    const FileRef file = documents::levelDatabase(id);
    // An empty file holds no "fiche" object, so fromJson() gives no result and the defaults below
    // take over.
    if (!kit_.files.exists(file)) kit_.files.write(file, "");
    const auto stored = LevelDatabase::fromJson(kit_.files.readJson(file));
    // A file whose records were all left out is treated like one that does not decode.
    library_.db[id] = stored && !stored->fiche.empty() ? *stored : setDefaultDB(position);
}

LevelDatabase SaveManager::setDefaultDB(int position) const {
    kit_.log.print("Default DB, _IdCategory = " + library_.idAt(position));
    LevelDatabase database;
    for (int songPosition = 1; songPosition <= LOCAL_STOCKED_CONTENTS; ++songPosition) {
        const Song* song = library_.songAt(position, songPosition);
        // A playlist shorter than the stock ends the loop early, and one without songs gives an
        // empty database.
        if (song == nullptr) break;
        kit_.log.print("musicId = " + song->musicId);
        // Only the first playlist's song is marked as being on the device.
        database.fiche[song->musicId] = newFiche(*song, songPosition, position == 1);
    }
    kit_.log.print("def = " + database.toJson().dump());
    return database;
}

void SaveManager::setDefaultDBTUTO() {
    if (!kit_.firstLaunch.TUTORIAL_FLAG) return;
    const Config::Songs& shippedList = kit_.config.songs;
    const auto songs =
        readSongs(kit_.files.readJson(shippedList.baseDirectory + "/1/" + shippedList.songsFile));
    if (!songs || songs->empty()) return;

    const Song& song = songs->front();
    // The song list is replaced as a whole, while db only gains or overwrites this song's record.
    // If the shipped list cannot be read, neither is touched.
    library_.Songs["1"] = {song};
    library_.db["1"].fiche[song.musicId] = newFiche(song, 1, true);
}

void SaveManager::LaunchNotifications() {
    FirstLaunchProfile& saved = kit_.firstLaunch;
    const auto given = static_cast<std::size_t>(lookup(saved.NbRevealNotif, saved.LAST_CATEGORY_PLAYED));
    // With 0, 1 or 2 letters given the reminder comes after 3, 7 or 14 days; from 3 on there is
    // none. A negative count would turn into a huge unsigned one and stop here too.
    if (!saved.CatTouchedOnce || given >= reminderDays.size()) return;

    const LocalTime now = localTime(kit_.scheduler.wallTime());
    kit_.notifications.schedule(
        reminderDelay(std::chrono::days(reminderDays[given]), now),
        {.alert = "On dirait que vous êtes coincé ? Le mot commence par " + CreateMessageNotif(),
         .custom = Json::object({{"id", reminderDays[given]}})});
}

std::string SaveManager::CreateMessageNotif() {
    if (game_.screen == nullptr) return {};
    std::string message;
    int slotId = 0;
    bool promised = false;
    for (const auto& slot : game_.screen->snapshot().rack) {
        ++slotId;
        // Picks the first slot not yet revealed. The order of the test matters: exchange() runs
        // only for an unrevealed slot, so revealed ones do not use up the promise. For a rack C,
        // H, E, R with C revealed, the text is "C H _ _ " and IDNotifCallback becomes 2.
        const bool promise = !slot.revealed && !std::exchange(promised, true);
        if (promise) kit_.firstLaunch.IDNotifCallback = slotId;
        message += (slot.revealed || promise ? slot.answer : "_") + " ";
    }
    return message;
}

}  // namespace game::legacy
