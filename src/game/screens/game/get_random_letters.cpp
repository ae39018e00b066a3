/*
 * Draws filler letters from the capitals of the chosen alphabet.
 */
#include "game/screens/game/get_random_letters.hpp"

#include <algorithm>

#include "engine/core/random.hpp"
#include "engine/core/utf8.hpp"

namespace game {
namespace {

constexpr std::string_view latin = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
/// The Russian alphabet, and the four letters that Ukrainian adds.
constexpr std::string_view cyrillic = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯҐЄІЇ";

}  // namespace

std::vector<std::string> getRandomLetters(Random& random, int count, Alphabet alphabet) {
    // The alphabet is split into characters, not bytes, because a Cyrillic letter takes two bytes
    // in UTF-8.
    const auto capitals = utf8::characters(alphabet == Alphabet::Latin ? latin : cyrillic);
    // A negative count becomes 0 before the cast, which would turn it into a huge size.
    std::vector<std::string> letters(static_cast<std::size_t>(std::max(count, 0)));
    for (std::string& letter : letters) letter = random.pick(capitals);
    return letters;
}

}  // namespace game
