#include "support/language_check.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <map>

#include "desktop/stand_ins/services/routes.hpp"
#include "desktop/stand_ins/sheet_words.hpp"
#include "engine/core/json.hpp"
#include "engine/device/files.hpp"
#include "support/harness.hpp"

namespace support {

using engine::Json;

namespace {

constexpr std::string_view english = "en";
constexpr std::string_view englishCountry = "gb";
constexpr std::array<std::string_view, 3> blanks{"%d", "%s", "{}"};

/// The English texts that this device says otherwise, and all that it says.
struct Phrases {
    std::vector<std::string> foreign;
    std::vector<std::string> local;

    void add(std::string_view inEnglish, const std::optional<std::string>& here) {
        if (inEnglish.empty()) return;
        // A missing translation also differs from the English, so its phrase counts as foreign. A
        // word that is the same in both languages goes only into `local`.
        if (here != inEnglish) foreign.emplace_back(inEnglish);
        if (here) local.push_back(*here);
    }
};

/// Whether `text` is `phrase`, where a blank of the phrase stands for one character or more.
bool says(std::string_view phrase, std::string_view text) {
    // For "Level %d of %d" the pieces are "Level ", " of " and an empty one. In "Level 3 of 12"
    // the first ends at 6, " of " is found at 7 and ends at 11, and the 13 characters leave room
    // for the last blank.
    std::vector<std::string_view> pieces;
    for (std::size_t start = 0;;) {
        std::size_t blank = std::string_view::npos;
        for (const auto mark : blanks) blank = std::min(blank, phrase.find(mark, start));
        // Without a further blank the count is huge, and `substr` cuts it to the rest of the
        // phrase.
        pieces.push_back(phrase.substr(start, blank - start));
        if (blank == std::string_view::npos) break;
        // Each mark in `blanks` is two characters long; one of another length would need its own
        // step here.
        start = blank + 2;
    }
    if (pieces.size() == 1) return phrase == text;
    if (!text.starts_with(pieces.front())) return false;
    std::size_t at = pieces.front().size();
    for (std::size_t index = 1; index + 1 < pieces.size(); ++index) {
        // Searching from one past `at` makes the blank take at least one character.
        at = text.find(pieces[index], at + 1);
        if (at == std::string_view::npos) return false;
        at += pieces[index].size();
    }
    // The length check keeps the last piece from overlapping what is already matched, and leaves a
    // character for the last blank.
    return text.size() >= at + 1 + pieces.back().size() && text.ends_with(pieces.back());
}

bool saysAny(const std::vector<std::string>& phrases, std::string_view text) {
    return std::ranges::any_of(phrases, [&](const std::string& phrase) { return says(phrase, text); });
}

/// The text, its paragraphs and its lines, for a sentence may be set among others.
std::vector<std::string_view> partsOf(std::string_view text) {
    std::vector<std::string_view> parts{text};
    for (const std::string_view separator : {"\n\n", "\n"}) {
        // Without the separator the only part would be the whole text, which is already in the
        // list.
        if (text.find(separator) == std::string_view::npos) continue;
        for (std::size_t start = 0;;) {
            const auto end = text.find(separator, start);
            parts.push_back(text.substr(start, end - start));
            if (end == std::string_view::npos) break;
            start = end + separator.size();
        }
    }
    return parts;
}

void addStrings(Phrases& phrases, const engine::Files& files, const std::string& language) {
    const Json inEnglish = files.readJson("data/strings_en.json");
    const Json here = files.readJson(fmt::format("data/strings_{}.json", language));
    // The English file leads, so a key that only the other file has is not looked at.
    for (const auto& [key, text] : inEnglish.members()) {
        phrases.add(text.text().value_or(""), here[key].text());
    }
}

void addSheets(Phrases& phrases, const std::string& language) {
    const auto inEnglish = desktop::SheetWords::of(english).all();
    const desktop::SheetWords* here = desktop::SheetWords::spoken(language);
    for (std::size_t index = 0; index < inEnglish.size(); ++index) {
        // The two word lists are paired by position, so both must keep the same order and length.
        // For a language without sheet words, each English word counts as foreign.
        phrases.add(inEnglish[index], here ? std::optional<std::string>(here->all()[index]) : std::nullopt);
    }
}

Json ask(const engine::Files& files, const std::string& target) {
    // The reply is computed directly from the files, so no frame has to pass. A body that does not
    // parse gives an empty Json.
    const auto reply = desktop::services::usualReply({.method = "GET", .target = target}, files);
    return Json::parse(reply.body).value_or(Json());
}

/// The fields `field` of the records of `list`, by the field `id`.
std::map<std::string, std::string> fieldsOf(const Json& list, std::string_view id, std::string_view field) {
    std::map<std::string, std::string> found;
    for (const Json& record : list.items()) {
        // An id may be text or a number, and becomes a string so that both replies can be matched
        // by it. Records without one are skipped, and the last of a repeated id wins.
        if (auto key = record[id].textOrNumber()) found[*key] = record[field].text().value_or("");
    }
    return found;
}

void addReplies(Phrases& phrases, const std::map<std::string, std::string>& inEnglish,
                const std::map<std::string, std::string>& here) {
    // Matching by id keeps pairs right even where the replies differ in order or leave a record
    // out.
    for (const auto& [id, text] : inEnglish) {
        const auto found = here.find(id);
        phrases.add(text, found == here.end() ? std::nullopt : std::optional(found->second));
    }
}

void addServices(Phrases& phrases, Harness& harness, const std::string& language,
                 const std::string& country) {
    const engine::Files& files = harness.files();
    const auto names = [&](const std::string& inCountry) {
        return fieldsOf(ask(files, "/catalogue/api/get_categories/" + inCountry)["categories"], "id", "name");
    };
    addReplies(phrases, names(std::string(englishCountry)), names(country));

    const auto promotions = [&](std::string_view inLanguage, std::string_view field) {
        // The country stays the device's own in both requests, so the paired promotions differ
        // only by language. Categories are asked for by country instead.
        const auto target = fmt::format("/maker/analytics/api/crosspromo/16/{}/{}/1/1", country, inLanguage);
        return fieldsOf(ask(files, target)["promotions"], "appID", field);
    };
    for (const std::string_view field : {"appName", "appDescription"}) {
        addReplies(phrases, promotions(english, field), promotions(language, field));
    }
}

std::string lowerCase(std::string text) {
    // Taking each character as unsigned matters, since `tolower` is undefined for negative values
    // other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

std::vector<std::string> wrongLanguageFaults(Harness& harness) {
    const engine::DeviceInfo& device = harness.platform().device;
    if (device.language == english) return {};

    Phrases phrases;
    addStrings(phrases, harness.files(), device.language);
    addSheets(phrases, device.language);
    addServices(phrases, harness, device.language, lowerCase(device.country));

    std::vector<std::string> faults;
    for (const std::string& text : harness.texts()) {
        for (const std::string_view part : partsOf(text)) {
            // A part that fits both lists passes, since the English wording of one entry may be
            // the right local wording of another.
            if (saysAny(phrases.foreign, part) && !saysAny(phrases.local, part)) {
                faults.push_back(
                    fmt::format("\"{}\" is English, where the device speaks {}", part, device.language));
                // One fault is enough for a text; its paragraphs and lines would only repeat it.
                break;
            }
        }
    }
    return faults;
}

}  // namespace support
