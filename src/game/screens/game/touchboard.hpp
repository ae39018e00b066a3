/// The letter board: the answer's letters among fillers, and what the jokers do to them.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "game/screens/game/touchboard_letter.hpp"

namespace game {

class Touchboard : private Owner {
public:
    /// Gets whether some slot is still not revealed.
    using RevealDone = std::function<void(bool more)>;

    /// From now on, a save takes the board along whenever it is built.
    Touchboard(const Toolkit& kit, GameState& state, Rack& rack);

    /// The rack must be built. The playlist's saved board, if there is one, takes the place of a new deal.
    void create(std::string_view answer, const Group& parent, bool shuffled);
    /// Pending completions end with it.
    void destroy();
    bool built() const { return !letters_.empty(); }
    void toFront() const { group_.toFront(); }

    /// Shows the tiles one after another, and says how long that takes.
    Millis appear();

    /// Reveals a letter where it helps most. With nothing to reveal it gives false, and `done` runs at once.
    bool newRevealLetter(RevealDone done);
    /// Reveals the whole answer.
    void nextBtn(Callback done);
    bool canRemoveLetters() const;
    void removeLetters();

    /// Empty during the tutorial, whose board is never kept.
    TouchboardState exportState() const;

    /// These run when a tap is about to send a tile home, or to the rack.
    Callback backCb;
    Callback rackCb;

private:
    TouchboardState deal(std::string_view answer, bool shuffled) const;
    TouchboardState tiles() const;
    bool revealLetter(const std::vector<std::size_t>& candidates);
    TouchboardLetter& tile(int index) const { return *letters_.at(static_cast<std::size_t>(index)); }

    const Toolkit& kit_;
    GameState& state_;
    Rack& rack_;
    Group group_;
    std::vector<std::unique_ptr<TouchboardLetter>> letters_;
    Owner level_;
};

}  // namespace game
