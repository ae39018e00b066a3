/*
 * Derives bad versions of good content, as named functions from the good text to the bad one.
 * Damages to the whole and to media work on the bytes. For JSON, damageValue() and damageInside()
 * call each other down the document, and at each place reached they put every bad value in turn.
 * The Replace function handed down grows by one layer a level, so that a bad value deep inside
 * still yields a whole document.
 */
#include "game/app/damage.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/json.hpp"
#include "support/samples.hpp"

namespace support {
namespace {

using engine::Json;
using namespace std::string_literals;

/// Gives the whole document with this in the place of one value.
using Replace = std::function<Json(const Json&)>;

// For damages that take nothing from the good content they are given.
Damage always(std::string name, std::string content) {
    return {std::move(name), [content = std::move(content)](const std::string&) { return content; }};
}

Json::Members badValues() {
    // The s suffix keeps the zero byte, at which a plain literal would end. The %s and {} would
    // show up if the text were ever used as a format.
    std::string longText = "\n%s{}\0"s;
    // Characters of one, two and four bytes in UTF-8, 8 bytes a round and so 4000 in all, so that
    // a cut at a fixed byte may fall inside a character.
    for (int word = 0; word < 500; ++word) longText += "Wé😀 ";
    return {{"nothing", Json()},
            {"a huge number", 1e300},
            {"a path", fmt::format("../../{}", escapedName)},
            {"another shape", Json::array({Json::object({{"id", true}}), Json::array()})},
            {"a huge negative number", -1e300},
            {"an empty text", ""},
            {"a long text", longText}};
}

// An object whose names are all digits is a list in disguise, so its entries are alike and one of
// them will do.
bool isKeyedById(const Json& object) {
    return std::ranges::all_of(object.members(), [](const Json::Member& member) {
        return member.first.find_first_not_of("0123456789") == std::string::npos;
    });
}

void damageInside(const Json& value, const std::string& path, const Replace& replace,
                  std::vector<Damage>& damages);

void damageValue(const Json& value, const std::string& path, const Replace& replace,
                 std::vector<Damage>& damages) {
    for (const auto& [name, bad] : badValues()) {
        // The whole document is written out here and now, so the damage keeps no hold on the
        // Replace functions, which refer to locals of the calls above.
        damages.push_back(always(fmt::format("{} at {}", name, path), replace(bad).dump()));
        // A text can upset the drawing by its length, a number by its size; other swaps are not
        // worth the slow frames.
        damages.back().worthDrawing =
            value.text() ? name == "a long text" : value.number() && name == "a huge number";
    }
    damageInside(value, path, replace, damages);
}

void damageInside(const Json& value, const std::string& path, const Replace& replace,
                  std::vector<Damage>& damages) {
    // The second entry, or the first when alone: 1 gives 0, 2 gives 1, 500 gives 1. The count must
    // not be 0, since count - 1 would wrap around.
    const auto sampleOf = [](std::size_t count) { return std::min<std::size_t>(count - 1, 1); };

    if (const Json::Array& items = value.items(); !items.empty()) {
        const std::size_t at = sampleOf(items.size());
        const auto replaceItem = [&](const Json& bad) {
            Json::Array changed = items;
            changed[at] = bad;
            return replace(Json::array(std::move(changed)));
        };
        damageValue(items[at], fmt::format("{}/{}", path, at), replaceItem, damages);
    }

    const Json::Members& members = value.members();
    for (std::size_t at = 0; at < members.size(); ++at) {
        if (isKeyedById(value) && at != sampleOf(members.size())) continue;
        const auto replaceMember = [&](const Json& bad) {
            Json changed = value;
            changed.set(members[at].first, bad);
            return replace(changed);
        };
        damageValue(members[at].second, path + "/" + members[at].first, replaceMember, damages);
    }

    // Some files keep a list as a text that itself holds JSON.
    if (const auto inner = Json::parse(value.text().value_or(""))) {
        // Enters the inner document but does not replace it as a whole, as the text holding it has
        // been replaced already. What is changed inside is dumped to a text again before it goes
        // back.
        damageInside(
            *inner, path, [&](const Json& bad) { return replace(bad.dump()); }, damages);
    }
}

}  // namespace

std::vector<Damage> wholeDamages() {
    constexpr std::size_t depth = 100000;
    const auto badUtf8 = [](std::string good) {
        // Goes just behind the first quote, or behind the middle if that comes sooner. In {"a":1}
        // the quote is at 1 and half the size is 3, so the bytes go in at 2, inside the name.
        // Empty content gets them at 0, since 1 would be out of range.
        return good.insert(std::min(good.find('"'), good.size() / 2) + (good.empty() ? 0 : 1),
                           "\xC3\x28\xFF");
    };
    return {always("empty", ""),
            {"cut short", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
            {"invalid UTF-8", badUtf8},
            always("deep nesting", std::string(depth, '[') + std::string(depth, ']')),
            always("a number beyond every type", "1e99999"),
            always("a path", fmt::format("../../{}", escapedName))};
}

std::vector<Damage> mediaDamages() {
    constexpr std::size_t headerSize = 40;
    const auto scrambled = [](std::string good) {
        // Flips all bits of bytes 40, 137, 234 and so on, which leaves the header readable and
        // spoils the data behind it.
        for (std::size_t at = headerSize; at < good.size(); at += 97) good[at] = static_cast<char>(~good[at]);
        return good;
    };
    const Samples blip(100, 0.5F);
    return {
        {"only a header", [](const std::string& good) { return good.substr(0, headerSize); }},
        {"scrambled", scrambled},
        always(
            "a PNG of 60000 by 60000",
            "\x89PNG\r\n\x1A\n\0\0\0\rIHDR\0\0\xEA\x60\0\0\xEA\x60\x08\x06\0\0\0\x80\xD2\x75\x42\0\0\0\0IDAT"s),
        always("an SVG of 60000 by 60000", R"(<svg width="60000" height="60000"></svg>)"),
        always("a WAV of one sample a second", wavOf(blip, 1)),
        always("a WAV of a billion samples a second", wavOf(blip, 1'000'000'000))};
}

// Begins with the document itself as the value to replace, so any JSON yields at least 7 damages:
// {"a":1} gives 7 at "#" and 7 at "#/a". An empty result thus means that it is no JSON.
std::vector<Damage> valueDamages(const std::string& good) {
    std::vector<Damage> damages;
    if (const auto document = Json::parse(good)) {
        damageValue(
            *document, "#", [](const Json& bad) { return bad; }, damages);
    }
    return damages;
}

}  // namespace support
