/*
 * Turns the service's JSON into playlist and song records. Each kind has its own field mapping,
 * and both go through one template that keeps the order of the list and filters the ids. Fields
 * are read leniently, with fallbacks for some, so a record is dropped for its id alone.
 */
#include "game/catalogue/records.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_set>

#include "engine/device/file_ref.hpp"
#include "game/foundation/json_fields.hpp"
#include "game/foundation/log.hpp"

namespace game {
namespace {

CategoryRecord categoryRecord(const Json& record, std::string_view language) {
    return {
        .id = textOf(record["id"]),
        .name = record["names"][language].text().value_or(textOf(record["name"])),
        .price = std::max(0, record["price"].integerOrNumericText().value_or(0)),
        .audioPreview = textOf(record["preview_url"]),
        .thumbnail = textOf(record["placeholder"]),
        .icon = textOf(record["picto"]),
        .covers = {textOf(record["cover1"]), textOf(record["cover2"]), textOf(record["cover3"]),
                   textOf(record["cover4"])},
        .availableIn = textOf(record["available_in"]),
        .version = record["version"].numberOrNumericText().value_or(0),
        .newVersion = record["newVersion"].numberOrNumericText().value_or(0),
    };
}

SongRecord songRecord(const Json& record) {
    return {
        .id = textOf(record["id"]),
        .title = textOf(record["title"]),
        .artist = textOf(record["artist"]),
        .answer = textOf(record["answer"]),
        .type = textOf(record["type"]),
        .difficulty = record["score"].numberOrNumericText(),
        .audioLink = textOf(record["url"]),
        .coverLink = textOf(record["cover"]),
        .spotifyLink = textOf(record["promotionalLink"]),
    };
}

// The first record with an id wins: a, b, a gives a, b. The name test comes before `insert`, so an
// unfit id never enters the set.
template <typename Read>
auto readRecords(const Json& list, const Read& read, const Log& log) {
    std::vector<decltype(read(list))> records;
    std::unordered_set<std::string> ids;
    for (const Json& item : list.items()) {
        auto record = read(item);
        if (isPlainName(record.id) && ids.insert(record.id).second) {
            records.push_back(std::move(record));
        } else {
            // Dumps the raw JSON value, which also shows an id that is not text, and cuts it at 80
            // to keep the log short.
            log("CATALOGUE", fmt::format("Skipped a record with the id {:.80}", item["id"].dump()),
                LogLevel::Warning);
        }
    }
    return records;
}

}  // namespace

std::vector<CategoryRecord> readCategoryRecords(const Json& list, std::string_view language, const Log& log) {
    return readRecords(
        list, [language](const Json& record) { return categoryRecord(record, language); }, log);
}

// Songs come wrapped in a reply, under "elements", while the playlists' reader is handed the list
// itself.
std::vector<SongRecord> readSongRecords(const Json& reply, const Log& log) {
    return readRecords(reply["elements"], songRecord, log);
}

}  // namespace game
