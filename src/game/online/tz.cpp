/*
 * Writes a local time as a timestamp with a UTC offset. The offset comes from a fixed table of
 * zone abbreviations, and the system's own offset steps in when the table lacks the zone.
 */
#include "game/online/tz.hpp"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "game/foundation/text_helpers.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;

// The abbreviations are separated by spaces and are matched with their exact case, as in "ChST".
struct Zones {
    std::chrono::minutes offset;
    std::string_view abbreviations;
};

/// An abbreviation that several zones share has one offset only, so "EST" is Australia's.
constexpr auto TIMEZONES = std::to_array<Zones>({
    {-12h, "BIT"},
    {-11h, "NUT"},
    {-10h, "CKT HAST HST TAHT"},
    {-9h - 30min, "MART MIT"},
    {-9h, "AKST GAMT GIT HADT"},
    {-8h, "AKDT CIST PST"},
    {-7h, "PDT"},
    {-6h, "EAST GALT MDT"},
    {-5h, "COT CST EASST ECT PET"},
    {-4h - 30min, "VET"},
    {-4h, "AST BOT CDT CLT COST EDT FKT GYT PYT"},
    {-3h - 30min, "NST NT"},
    {-3h, "ADT ART BRT CLST FKST GFT PMST PYST ROTT SRT UYT"},
    {-2h - 30min, "NDT"},
    {-2h, "FNT PMDT UYST"},
    {-1h, "AZOST CVT EGT"},
    {0h, "EGST GMT UCT UTC WET Z"},
    {1h, "BST CET DFT MET WAT WEDT WEST"},
    {2h, "CAT CEDT CEST EET HAEC IST MEST SAST WAST"},
    {3h, "EAT EEDT EEST FET IDT IOT SYOT"},
    {3h + 30min, "IRST"},
    {4h, "AMT AZT GET GST MSK MUT RET SAMT SCT VOLT"},
    {4h + 30min, "AFT IRDT"},
    {5h, "AMST HMT MAWT MVT ORAT PKT TFT TJT TMT UZT"},
    {5h + 30min, "SLST"},
    {5h + 45min, "NPT"},
    {6h, "BIOT BTT KGT VOST YEKT"},
    {6h + 30min, "CCT MMT MST"},
    {7h, "CXT DAVT HOVT ICT KRAT OMST THA WIT"},
    {8h, "ACT AWST BDT CHOT CIT CT HKT MYT PHT SGT SST ULAT WST"},
    {8h + 45min, "CWST"},
    {9h, "AWDT EIT IRKT JST KST TLT"},
    {9h + 30min, "ACST"},
    {10h, "AEST ChST CHUT DDUT EST PGT VLAT YAKT"},
    {10h + 30min, "ACDT"},
    {11h, "AEDT KOST LHST MIST NCT PONT SAKT SBT VUT"},
    {11h + 30min, "NFT"},
    {12h, "FJT GILT MAGT MHT NZST PETT TVT WAKT"},
    {12h + 45min, "CHAST"},
    {13h, "NZDT PHOT TKT TOT"},
    {13h + 45min, "CHADT"},
    {14h, "LINT"},
});

// One hour gives "+01", and nine and a half hours behind UTC gives "−09:30": the minutes appear
// only when they are not zero.
std::string offsetText(std::chrono::minutes offset) {
    // The service expects U+2212 MINUS SIGN, not a hyphen.
    const char* sign = offset < 0min ? "\u2212" : "+";
    // The sign is written separately, so the hours and minutes are taken from the absolute value.
    const std::chrono::hh_mm_ss size(std::chrono::abs(offset));
    const std::string hours = fmt::format("{}{:02}", sign, size.hours().count());
    return size.minutes() == 0min ? hours : fmt::format("{}:{:02}", hours, size.minutes().count());
}

}  // namespace

std::optional<std::chrono::minutes> zoneOffset(std::string_view abbreviation) {
    for (const auto& zones : TIMEZONES) {
        // Splitting makes whole words match: "ST" is not found inside "EST". The first row that
        // has the abbreviation decides.
        if (std::ranges::count(split(zones.abbreviations), abbreviation) > 0) return zones.offset;
    }
    return std::nullopt;
}

std::string abTimestamp(const engine::LocalTime& time) {
    // The table wins over the system: a device in zone "EST" with an offset of −5 hours still gets
    // "+10". The system's offset is used for a zone such as "XYZ", which no row lists.
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}", time.year, time.month, time.day, time.hour,
                       time.minute, time.second, offsetText(zoneOffset(time.zone).value_or(time.utcOffset)));
}

}  // namespace game
