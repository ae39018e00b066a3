/*
 * Answers graph paths with invented people, worked out from an index instead of stored, so the
 * same index gives the same id, name and picture each time. get picks the reply, and friends
 * builds its lists from index 0 up, so the friends who play are also the first of the invitable
 * ones.
 */
#include "desktop/stand_ins/social_graph.hpp"

#include <fmt/format.h>

#include <array>

namespace desktop::social_graph {

using engine::Json;

namespace {

constexpr int avatarCount = 8;
constexpr int friendsWhoPlay = 3;

// 24 and 25 share no factor, so no pair of names comes up twice.
constexpr std::array<std::string_view, 24> firstNames{"Anna",   "Brian", "Carl",  "Dalia", "Emeka", "Farah",
                                                      "Gustav", "Hana",  "Ines",  "Jonas", "Keiko", "Léo",
                                                      "Marta",  "Nils",  "Oriol", "Priya", "Quinn", "Rosalie",
                                                      "Sami",   "Tomas", "Uma",   "Vera",  "Yusuf", "Zoe"};
constexpr std::array<std::string_view, 25> lastNames{
    "Bellwether", "Cymbel",    "Drumley", "Fifer",      "Fretwell", "Hornby",     "Keyes",
    "Lutey",      "Metronome", "Minim",   "Oboe",       "Octave",   "Piccolo",    "Presto",
    "Quiver",     "Reed",      "Rondo",   "Semitone",   "Solfège",  "Stringwell", "Tempo",
    "Treble",     "Tuckett",   "Vivo",    "Whistlewood"};

Json friends(int count) {
    Json list = Json::array();
    for (int index = 0; index < count; ++index) {
        // Adding index / 24 moves the picture on by one with each round of first names. As 24 is a
        // multiple of 8, a first name would otherwise keep one picture: Anna has 1 at index 0, and
        // 2 at index 24.
        const auto url = fmt::format("http://services.localhost/social/avatars/{}.jpg",
                                     (index + index / std::ssize(firstNames)) % avatarCount + 1);
        const Json picture = Json::object({{"data", Json::object({{"url", url}})}});
        list.push(Json::object({{"id", friendId(index)}, {"name", friendName(index)}, {"picture", picture}}));
    }
    return Json::object({{"data", list}});
}

}  // namespace

std::string friendId(int index) {
    // The 120 friends get 2001 to 2120, clear of the player's own 1000.
    constexpr int firstId = 2001;
    return std::to_string(firstId + index);
}

std::string friendName(int index) {
    const auto position = static_cast<std::size_t>(index);
    return fmt::format("{} {}", firstNames[position % firstNames.size()],
                       lastNames[position % lastNames.size()]);
}

std::optional<Json> get(std::string_view path) {
    // “/me” and “me” are the same path; beyond this one slash the match is exact, so a query or a
    // trailing slash finds nothing.
    if (path.starts_with('/')) path.remove_prefix(1);
    if (path == "me") {
        return Json::object({{"id", "1000"}, {"name", playerName}, {"gender", "female"}});
    }
    if (path == "me/friends") return friends(friendsWhoPlay);
    if (path == "me/invitable_friends") return friends(friendCount);
    return std::nullopt;
}

}  // namespace desktop::social_graph
