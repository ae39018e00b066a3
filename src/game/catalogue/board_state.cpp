/*
 * Turns board tiles into JSON and back, and checks whether a board can still spell its answer.
 */
#include "game/catalogue/board_state.hpp"

#include <algorithm>
#include <set>

#include "engine/core/utf8.hpp"
#include "game/foundation/json_fields.hpp"
#include "game/foundation/text_helpers.hpp"

namespace game {
namespace {

// Reading and writing share this list, so their keys can't drift apart. Renaming a key would cut
// off the records written under the old one.
void eachField(auto& tile, const auto& visit) {
    visit("revealed", tile.revealed);
    visit("removed", tile.removed);
    visit("inRack", tile.inRack);
    visit("rackIndex", tile.rackIndex);
    visit("x", tile.x);
    visit("y", tile.y);
    visit("xScale", tile.xScale);
    visit("yScale", tile.yScale);
    visit("value", tile.value);
}

// A tile outside the rack must not be revealed. One in the rack needs a slot from 1 to the
// answer's length and, if revealed, that slot's letter: for "CAT", slot 3 takes only "T".
bool liesSoundly(const TouchboardLetterState& tile, const std::vector<std::string>& letters) {
    if (qlen(tile.value) != 1) return false;
    if (!tile.inRack) return !tile.revealed;
    if (tile.removed || tile.rackIndex < 1 || tile.rackIndex > std::ssize(letters)) return false;
    return !tile.revealed || tile.value == letters[static_cast<std::size_t>(tile.rackIndex - 1)];
}

}  // namespace

TouchboardLetterState TouchboardLetterState::fromJson(const Json& record) {
    TouchboardLetterState tile;
    eachField(tile, FieldReader{record});
    return tile;
}

Json TouchboardLetterState::toJson() const {
    Json record = Json::object();
    eachField(*this, FieldWriter{record});
    return record;
}

bool canSpell(const TouchboardState& board, std::string_view answer) {
    const std::vector<std::string> letters = utf8::characters(spelling(answer));
    std::multiset<std::string> available;
    std::set<int> takenSlots;
    for (const TouchboardLetterState& tile : board) {
        if (!liesSoundly(tile, letters)) return false;
        if (tile.inRack && !takenSlots.insert(tile.rackIndex).second) return false;
        if (!tile.removed) available.insert(tile.value);
    }
    // Multisets count repeats, so "ANNA" needs two of each letter, and they are sorted, as
    // `includes` requires. Spare letters do no harm.
    return std::ranges::includes(available, std::multiset(letters.begin(), letters.end()));
}

}  // namespace game
