/*
 * Keeps the earlier screens' progress in memory and in one JSON file that each save writes whole.
 * The constructor takes the device's locale first and then lets a saved file override it, while a
 * first launch writes the file at once. The visitor functions name each record's keys for both
 * reading and writing. Lists by playlist position become arrays whose first item is position 1,
 * and many of these are stored as text inside the JSON, so saving and restoring must agree on the
 * form of each.
 */
#include "game/foundation/first_launch_profile.hpp"

#include <algorithm>
#include <functional>

#include "engine/device/device_info.hpp"
#include "engine/device/files.hpp"
#include "game/foundation/json_fields.hpp"
#include "game/foundation/text_helpers.hpp"

namespace game {
namespace {

constexpr const char* fileName = "quiz_profil";

/// Keeps a damaged file from naming a position or a count that no real game reaches.
constexpr int largestCount = 100000;

// The keys are the file's format and often differ from the members, as "tutorial" does from
// TUTORIAL_FLAG. Changing one makes existing saves lose that value.
void eachPlainField(auto& profile, const auto& visit) {
    visit("myCountry", profile.myCountry);
    visit("credits", profile.credits);
    visit("currentQ", profile.currentQ);
    visit("currentT", profile.currentT);
    visit("currentPack", profile.currentPack);
    visit("tutorial", profile.TUTORIAL_FLAG);
    visit("scratchTime", profile.SCRATCH_TIMER);
    visit("dFlag", profile.downloadEnabled);
    visit("rFlag", profile.rateEnabled);
    visit("vFlag", profile.videoEnabled);
    visit("fbFlag", profile.fbShareEnabled);
    visit("CatTouchedOnce", profile.CatTouchedOnce);
    visit("lang", profile.lang);
    visit("LAST_CATEGORY_PLAYED", profile.LAST_CATEGORY_PLAYED);
    visit("IsPremiumAlreadyShown", profile.IsPremiumAlreadyShown);
    visit("IsPremiumEnabled", profile.IsPremiumEnabled);
}

void eachPlaylistField(auto& playlist, const auto& visit) {
    visit("name", playlist.name);
    visit("picto", playlist.picto);
    visit("cover1", playlist.covers[0]);
    visit("cover2", playlist.covers[1]);
    visit("cover3", playlist.covers[2]);
    visit("cover4", playlist.covers[3]);
    visit("placeholder", playlist.placeholder);
    visit("preview_url", playlist.preview_url);
    visit("is_available", playlist.is_available);
    visit("locked", playlist.locked);
    visit("finished", playlist.finished);
}

void eachPlacementField(auto& placement, const auto& visit) {
    visit("RackId", placement.RackId);
    visit("LetterId", placement.LetterId);
    visit("fixed", placement.fixed);
    visit("usable", placement.usable);
    visit("revealed", placement.revealed);
}

// Empty tiles are left out, and readLetters turns the missing keys back into empty letters.
Json encode(const BoardLetters& letters) {
    Json board = Json::object();
    for (std::size_t tile = 0; tile < letters.size(); ++tile) {
        if (!letters[tile].empty()) board.set(std::to_string(tile), letters[tile]);
    }
    return board;
}

Json encode(const std::vector<LetterPlacement>& placements) {
    Json list = Json::array();
    for (const LetterPlacement& placement : placements) {
        Json record = Json::object();
        eachPlacementField(placement, FieldWriter{record});
        list.push(std::move(record));
    }
    return list;
}

// Lets the template below take counts, flags and numbers as well, through their conversion to
// Json.
Json encode(Json plain) {
    return plain;
}

// The overloads above must stay before this template, because argument-dependent lookup would not
// find the one for BoardLetters, a standard array of strings.
template <typename Value>
Json encode(const ByPosition<Value>& values) {
    Json::Array list;
    for (const auto& [position, value] : values) {
        // A position below 1 has no place in the array, and for 0 the list could be empty when
        // back() is called.
        if (position < 1) continue;
        // The map runs in ascending order, so this only ever grows the list. Skipped positions are
        // filled with null: entries 1 and 3 holding 5 and 7 become [5, null, 7].
        list.resize(static_cast<std::size_t>(position));
        list.back() = encode(value);
    }
    return Json::array(std::move(list));
}

// Accepts 0 to 100000. Anything else gives none, and copyEntries then leaves the present count
// alone.
std::optional<int> readCount(const Json& value) {
    const auto count = value.integer();
    return count && *count >= 0 && *count <= largestCount ? count : std::nullopt;
}

// None means that there is no board at all, so the caller can keep its own letters. A board that
// lacks some tiles is still accepted, with those tiles empty.
std::optional<BoardLetters> readLetters(const Json& board) {
    if (!board.isObject() && !board.isArray()) return std::nullopt;
    BoardLetters letters;
    for (std::size_t tile = 0; tile < letters.size(); ++tile) {
        letters[tile] = board[std::to_string(tile)].text().value_or("");
    }
    return letters;
}

std::optional<std::vector<LetterPlacement>> readPlacements(const Json& list) {
    std::vector<LetterPlacement> placements;
    for (const Json& record : list.items()) {
        // Each placement starts from the defaults, so one without a RackId counts as removed.
        // Entries that are not objects are skipped.
        if (record.isObject()) eachPlacementField(placements.emplace_back(), FieldReader{record});
    }
    return placements;
}

/// Entries that the list lacks keep their values.
template <typename Value>
void copyEntries(const Json& list, ByPosition<Value>& values, const auto& read) {
    int position = 0;
    for (const Json& entry : list.items()) {
        // Counted before the entry is read, so an unreadable one still takes up its position: in
        // ["x", 4] read as counts, the 4 goes to position 2.
        ++position;
        // std::invoke lets callers pass either a function such as readCount or a member such as
        // &Json::boolean.
        if (auto value = std::invoke(read, entry)) values[position] = std::move(*value);
    }
}

/// Most lists are stored as a text that itself holds JSON.
Json unwrap(const Json& stored) {
    // A value that is not text, or text that does not parse, becomes null.
    return parseOrNull(stored.text().value_or(""));
}

}  // namespace

std::optional<ListedPlaylist> ListedPlaylist::fromJson(const Json& record) {
    ListedPlaylist playlist{.id = textOf(record["id"])};
    // Checked before the other fields are read, since a record without a usable id is dropped
    // whole.
    if (!isPlainName(playlist.id)) return std::nullopt;
    eachPlaylistField(playlist, FieldReader{record});
    // The price may be a number or numeric text. A missing or negative one becomes 0.
    playlist.price = std::max(record["price"].integerOrNumericText().value_or(0), 0);
    playlist.discounted_price = record["discounted_price"].numberOrNumericText();
    return playlist;
}

Json ListedPlaylist::toJson() const {
    Json record = Json::object({{"id", id}, {"price", price}, {"discounted_price", discounted_price}});
    eachPlaylistField(*this, FieldWriter{record});
    return record;
}

FirstLaunchProfile::FirstLaunchProfile(Files& files, const DeviceInfo& device)
    : myCountry(localeCode(device.country)), lang(upperCase(localeCode(device.uiLanguage))), files_(files) {
    // Done before loading, so that a first launch already writes "gb" to the file.
    if (myCountry == "en") myCountry = "gb";
    loadProfil();
}

// A file that exists but does not hold a JSON object changes nothing: the defaults stay in memory,
// and the file is left as it is until the next save.
void FirstLaunchProfile::loadProfil() {
    if (!files_.exists(inDocuments(fileName))) {
        SaveProfile();
    } else if (const Json file = files_.readJson(inDocuments(fileName)); file.isObject()) {
        restore(file);
    }
}

void FirstLaunchProfile::SaveProfile() {
    files_.writeJson(inDocuments(fileName), prepareSave());
}

std::string FirstLaunchProfile::saveWithBoard(Json rack) {
    // This call also fills the lists by position, so it has to come before they are encoded below.
    Json file = prepareSave();
    // Stored as a real array, unlike previousTime and SaveTouchboards, which are dumped to text.
    // restore unwraps only the latter two.
    file.set("assoc", encode(aCryp));
    file.set("previousTime", encode(previousTime).dump());
    file.set("VersionJson", VersionJson);
    file.set("SaveTouchboards", encode(SaveTouchboards).dump());
    file.set("rack", std::move(rack));
    file.set("IDNotifCallback", IDNotifCallback);
    files_.writeJson(inDocuments(fileName), file);
    return file.dump();
}

void FirstLaunchProfile::Securites() {
    for (int position = 1; position <= static_cast<int>(Categories.size()); ++position) {
        // try_emplace leaves existing entries untouched, so repeated calls never reset progress.
        level.try_emplace(position, 0);
        previousTime.try_emplace(position, defaultExcerptSeconds);
        UppedDuration.try_emplace(position, false);
        NbPlay.try_emplace(position, 0);
        aCryp.try_emplace(position);
        SaveTouchboards.try_emplace(position);
        NbRevealNotif.try_emplace(position, 0);
    }
    // For this list only the gaps below its highest position are filled: with entries 1 and 4,
    // positions 2 and 3 become false and nothing is added after 4.
    const int lastAsked = IsDurationAsked.empty() ? 0 : IsDurationAsked.rbegin()->first;
    for (int position = 1; position < lastAsked; ++position) IsDurationAsked.try_emplace(position, false);
}

void FirstLaunchProfile::restore(const Json& file) {
    eachPlainField(*this, FieldReader{file});
    FieldReader{file}("VersionJson", VersionJson);
    FieldReader{file}("IDNotifCallback", IDNotifCallback);
    // Positions start at 1, so a saved 0 becomes 1. The board lookup at the end relies on this
    // value.
    LAST_CATEGORY_PLAYED = std::clamp(LAST_CATEGORY_PLAYED, 1, largestCount);
    currentId = file["currentId"].textOrNumber();
    // prepareSave writes the number 0 when there is no current song, and it reads back here as
    // "0".
    if (currentId == "0" || !isPlainName(currentId.value_or(""))) currentId.reset();
    letters = readLetters(file["letters"]).value_or(letters);

    NbRevealNotif = {{1, 0}};
    copyEntries(file["NbRevealNotif"], NbRevealNotif, readCount);
    copyEntries(unwrap(file["NbPlay"]), NbPlay, readCount);
    copyEntries(unwrap(file["IsDurationAsked"]), IsDurationAsked, &Json::boolean);
    copyEntries(unwrap(file["previousTime"]), previousTime, &Json::number);
    copyEntries(unwrap(file["level"]), level, readCount);
    copyEntries(unwrap(file["UppedDuration"]), UppedDuration, &Json::boolean);
    copyEntries(file["assoc"], aCryp, readPlacements);

    const Json playlists = unwrap(file["Categories"]);
    std::size_t count = 0;
    for (const Json& record : playlists.items()) {
        auto playlist = ListedPlaylist::fromJson(record);
        if (!playlist) continue;
        // The count rises only for accepted records, so a rejected one leaves no empty playlist
        // behind.
        Categories.resize(std::max(Categories.size(), ++count));
        Categories[count - 1] = std::move(*playlist);
    }

    if (const Json boards = unwrap(file["SaveTouchboards"]); !boards.isNull()) {
        copyEntries(boards, SaveTouchboards, readLetters);
        // Saved boards take precedence over the "letters" key. If the last playlist has none, all
        // twelve letters become empty.
        letters = lookup(SaveTouchboards, LAST_CATEGORY_PLAYED);
    }
}

Json FirstLaunchProfile::prepareSave() {
    Securites();
    // Changes the member as well as the file, so the upper case set by the constructor lasts only
    // until the first save.
    lang = lowerCase(lang);

    Json playlists = Json::array();
    for (const ListedPlaylist& playlist : Categories) playlists.push(playlist.toJson());
    Json file = Json::object({
        {"level", encode(level).dump()},
        {"currentId", currentId ? Json(*currentId) : Json(0)},
        {"letters", encode(letters)},
        {"Categories", playlists.dump()},
        {"UppedDuration", encode(UppedDuration).dump()},
        {"IsDurationAsked", encode(IsDurationAsked).dump()},
        {"NbPlay", encode(NbPlay).dump()},
        {"NbRevealNotif", encode(NbRevealNotif)},
    });
    eachPlainField(*this, FieldWriter{file});
    return file;
}

}  // namespace game
