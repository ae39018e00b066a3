/*
 * Converts songs and level records between JSON and structs. The catalogue's reply and the saved
 * level file go through the same reader, so both meet the same checks on id and answer. A record
 * that fails them is left out while its neighbours are kept; only a missing list or "fiche" object
 * leaves the caller without a result.
 */
#include "game/legacy/records.hpp"

#include "game/foundation/first_launch_profile.hpp"
#include "game/foundation/json_fields.hpp"
#include "game/foundation/text_helpers.hpp"
#include "game/legacy/file_names.hpp"

namespace game::legacy {
namespace {

constexpr std::size_t mostWords = 4;

// Serves reading and writing alike, depending on the visitor, so a text field added here is both
// loaded and saved. The names are the JSON keys: renaming one would lose what is already stored
// under it.
void eachTextField(auto& song, const auto& visit) {
    visit("answer", song.answer);
    visit("type", song.type);
    visit("title", song.title);
    visit("artist", song.artist);
    visit("cover", song.cover);
    visit("promotionalLink", song.promotionalLink);
    visit("url", song.url);
}

std::optional<Song> readSong(const Json& record, std::string musicId) {
    Song song{.musicId = std::move(musicId)};
    eachTextField(song, FieldReader{record});
    // The slots are laid out for single spaces between words.
    song.answer = join(split(song.answer), " ");
    song.score = record["score"].numberOrNumericText().value_or(0);
    song.oldID = textOf(record["oldID"]);
    if (!isPlainName(song.musicId) || !fitsBoard(song.answer)) return std::nullopt;
    return song;
}

}  // namespace

Fiche newFiche(Song song, int songPosition, bool onDevice) {
    // The id must be read before the song is moved from on the next line.
    song.url = shipped::excerpt(song.musicId).name;
    return {std::move(song), songPosition, false, onDevice};
}

std::optional<LevelDatabase> LevelDatabase::fromJson(const Json& file) {
    if (!file["fiche"].isObject()) return std::nullopt;
    LevelDatabase database;
    FieldReader{file}("version", database.version);
    for (const auto& [musicId, record] : file["fiche"].members()) {
        const auto song = readSong(record, musicId);
        if (!song) continue;
        // A field that is absent or of another kind costs only its own value: the id becomes 0 and
        // the flags false.
        database.fiche[musicId] = {*song, record["id"].integer().value_or(0),
                                   record["used"].boolean().value_or(false),
                                   record["rsc"].boolean().value_or(false)};
    }
    return database;
}

Json LevelDatabase::toJson() const {
    Json records = Json::object();
    for (const auto& [musicId, level] : fiche) {
        Json record = Json::object({{"id", level.id},
                                    {"musicId", musicId},
                                    {"score", level.score},
                                    {"used", level.used},
                                    {"rsc", level.rsc}});
        eachTextField(level, FieldWriter{record});
        records.set(musicId, std::move(record));
    }
    return Json::object({{"version", version}, {"fiche", std::move(records)}});
}

std::optional<std::vector<Song>> readSongs(const Json& reply) {
    if (!reply["elements"].isArray()) return std::nullopt;
    std::vector<Song> songs;
    for (const Json& record : reply["elements"].items()) {
        if (auto song = readSong(record, textOf(record["id"]))) songs.push_back(*song);
    }
    return songs;
}

bool fitsBoard(std::string_view answer) {
    // Spaces do not count as letters: "let it be" has 7 letters in 3 words and fits, while "a b c
    // d e" has only 5 letters but fails on its 5 words.
    const int letters = qlen(withoutSpaces(answer));
    return letters >= 1 && letters <= static_cast<int>(std::tuple_size_v<BoardLetters>) &&
           split(answer).size() <= mostWords;
}

}  // namespace game::legacy
