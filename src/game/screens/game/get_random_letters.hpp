/// The filler letters that hide an answer on the board.
#pragma once

#include <string>
#include <vector>

#include "game/foundation/prelude.hpp"

namespace game {

enum class Alphabet { Latin = 1, Cyrillic };

/// Capitals drawn with equal chances and with repetition; none for a count of 0 or less.
std::vector<std::string> getRandomLetters(Random& random, int count, Alphabet alphabet = Alphabet::Latin);

}  // namespace game
