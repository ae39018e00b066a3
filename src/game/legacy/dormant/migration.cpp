/*
 * Carries what the old files say over to the present song ids, or clears such files away. The
 * first overload matches records through `oldID`, the second deletes excerpts listed in a reply,
 * and `wipeProfile` deletes files by fixed names.
 */
#include "game/legacy/dormant/migration.hpp"

#include "game/foundation/foundation.hpp"
#include "game/foundation/json_fields.hpp"
#include "game/legacy/file_names.hpp"

namespace game::legacy {

std::set<std::string> LaunchMigration(const Foundation& kit, const std::vector<Song>& songs) {
    const FileRef file = inDocuments(kit.config.questionsFile);
    const Json OldDB = kit.files.readJson(file);
    // The records are already in `OldDB`. With the file gone, the returned set is what remains of
    // the play marks, so the caller must keep it.
    kit.files.remove(file);

    Json arrayAssociatif = Json::object();
    std::set<std::string> played;
    for (const Song& song : songs) {
        if (song.oldID.empty()) continue;
        kit.log.print(fmt::format("Spotify = {} deezerID = {}", song.musicId, song.oldID));
        arrayAssociatif.set(song.musicId, song.oldID);
        // A song without a record, or without a boolean mark, counts as not played.
        if (OldDB["fiche"][song.oldID]["used"].boolean().value_or(false)) played.insert(song.musicId);
    }
    kit.log.print(arrayAssociatif.dump());
    return played;
}

void LaunchMigration(Files& files, const Json& oldRecords, const Json& songsReply) {
    for (const Json& song : songsReply["elements"].items()) {
        const std::string oldId = textOf(song["deezerID"]);
        const bool onDisk = oldRecords[oldId]["rsc"].boolean().value_or(false);
        // The old id becomes part of a file name, so only a plain name is accepted. Without a new
        // id in the reply, the excerpt stays.
        if (onDisk && isPlainName(oldId) && !song["spotifyID"].isNull())
            files.remove(documents::excerpt(oldId));
    }
}

void wipeProfile(const Foundation& kit) {
    kit.log.print("DESTRUCTION forcée du profil -dev-");
    for (const char* name : {"quiz_profil", "quiz_offers", "quiz_incent", "quiz_index"}) {
        kit.files.remove(inDocuments(name));
    }
}

}  // namespace game::legacy
