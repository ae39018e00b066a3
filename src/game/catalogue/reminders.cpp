/*
 * Works out when a reminder is due and builds its hint from the answer and the saved board. Both
 * functions depend on their arguments alone.
 */
#include "game/catalogue/reminders.hpp"

#include <algorithm>

#include "engine/core/utf8.hpp"
#include "game/foundation/text_helpers.hpp"

namespace game {
namespace {

constexpr auto timeOfDay = 20h + 1min;
constexpr auto eveningStart = 19h;
constexpr const char* blank = "_";

}  // namespace

// With `ahead` at 1, 18:00 gives 24h + 20:01 - 18:00 = 26h 1min. At 19:30 the day moves on, giving
// 48h 31min, so no reminder falls due within the hour.
std::chrono::seconds reminderDelay(std::chrono::days ahead, const LocalTime& now) {
    const std::chrono::seconds sinceMidnight = now.hour * 1h + now.minute * 1min + now.second * 1s;
    if (sinceMidnight >= eveningStart) ++ahead;
    return ahead + timeOfDay - sinceMidnight;
}

std::string reminderHint(std::string_view answer, const TouchboardState& board, int count) {
    const std::vector<std::string> characters = utf8::characters(upperCase(answer));
    std::vector<std::string> hint(characters.size(), blank);

    // Matches `rackIndex`, which counts from 1 and leaves out spaces: in "AB CD" the C is at place
    // 3 and in slot 3.
    int slot = 0;  // Spaces have none.
    for (std::size_t place = 0; place < characters.size(); ++place) {
        if (characters[place] == " ") continue;
        ++slot;
        const auto revealed = std::ranges::find_if(board, [slot](const TouchboardLetterState& tile) {
            return tile.inRack && tile.revealed && tile.rackIndex == slot;
        });
        if (revealed != board.end()) hint[place] = revealed->value;
    }

    // A level that has not begun has no board, and gives nothing away.
    for (std::size_t place = 0; place < std::min(hint.size(), board.size()) && count > 0; ++place) {
        // Letters already revealed do not use up `count`: for "ZAZA" with the first A revealed, a
        // count of 1 adds the Z and gives "Z A _ _".
        if (hint[place] != blank) continue;
        hint[place] = characters[place];
        --count;
    }
    return join(hint, " ");
}

}  // namespace game
