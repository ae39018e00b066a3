/*
 * Owns the letter tiles and carries out the jokers' effects on them. A level begins with create,
 * which restores or deals the board, and appear, which shows it; destroy ends both the tiles and
 * their delayed work. The jokers take a snapshot of the tiles, let the puzzle rules choose from it
 * and the rack, and then act on the chosen tiles.
 */
#include "game/screens/game/touchboard.hpp"

#include "game/catalogue/game_state.hpp"
#include "game/foundation/table_helpers.hpp"
#include "game/screens/game/puzzle_rules.hpp"
#include "game/screens/game/rack.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {

Touchboard::Touchboard(const Toolkit& kit, GameState& state, Rack& rack)
    : Owner(kit.scheduler), kit_(kit), state_(state), rack_(rack), level_(kit.scheduler) {
    rack_.failCb = [this](int index) { tile(index).fail(); };
    // An unbuilt board gives no value, which differs from the empty board that the tutorial gives.
    state_.setTouchboardRef(*this, [this] { return built() ? std::optional(exportState()) : std::nullopt; });
}

void Touchboard::create(std::string_view answer, const Group& parent, bool shuffled) {
    destroy();
    group_ = Group::create(parent);
    for (const TouchboardLetterState& record : deal(answer, shuffled)) {
        // The index equals the tile's position in letters_, and the rack names tiles by it, so the
        // order must not change.
        const int index = static_cast<int>(letters_.size());
        letters_.push_back(std::make_unique<TouchboardLetter>(kit_, state_, rack_, index, record, group_));
        // Assigned here for each tile, so backCb and rackCb have to be set before create.
        letters_.back()->toggleHomeCb = backCb;
        letters_.back()->toggleRackCb = rackCb;
    }
}

TouchboardState Touchboard::deal(std::string_view answer, bool shuffled) const {
    const TouchboardState& saved = state_.currentCategory->state.touchboardState;
    // A saved board is reused as it stands, whatever `shuffled` says; one that cannot spell this
    // answer is dealt afresh.
    if (canSpell(saved, answer)) return saved;

    auto values = dealLetters(answer, kit_.config.touchboard.tileCount(), kit_.random);
    if (shuffled) shuffle(values, kit_.random);
    TouchboardState board;
    for (std::string& value : values) board.push_back({.value = std::move(value)});
    return board;
}

void Touchboard::destroy() {
    // Comes before the tiles go, because tasks from appear hold references to them.
    level_.cancelAll();
    letters_.clear();
    group_.remove();
}

Millis Touchboard::appear() {
    Millis delay{};
    for (const auto& letter : letters_) {
        delay += kit_.config.touchboard.appearStep;
        level_.after(delay, [&shown = *letter] { shown.appear(); });
    }
    // This is when the last tile starts to appear: 12 tiles at a 50 ms step give 600 ms, without
    // that tile's own animation.
    return delay;
}

bool Touchboard::newRevealLetter(RevealDone done) {
    if (!revealLetter(revealCandidates(rack_.elements(), state_.currentAnswer))) {
        done(false);
        return false;
    }
    const bool more = !unrevealedSlots(rack_.elements()).empty();
    level_.after(kit_.config.touchboard.transTime, [more, done = std::move(done)] { done(more); });
    return true;
}

void Touchboard::nextBtn(Callback done) {
    // Stops when no slot is left or no tile fits, so it relies on reveal updating the rack and
    // tile before it returns.
    while (revealLetter(unrevealedSlots(rack_.elements()))) {
    }
    level_.after(kit_.config.touchboard.transTime, std::move(done));
}

bool Touchboard::revealLetter(const std::vector<std::size_t>& candidates) {
    if (candidates.empty()) return false;
    const std::size_t chosen = kit_.random.pick(candidates);
    const int slot = static_cast<int>(chosen) + 1;
    const auto found = tileToReveal(tiles(), state_.checkLetter(slot, "").expected);
    if (!found) return false;

    const int index = static_cast<int>(*found);
    // Another tile in the slot goes home first. If the right tile is already there, it stays and
    // is only revealed.
    if (const auto holder = rack_.elements()[chosen].letter; holder && *holder != index)
        tile(*holder).goBackHome();
    tile(index).reveal(slot);
    return true;
}

bool Touchboard::canRemoveLetters() const {
    return !tilesToRemove(tiles(), state_.currentAnswer).empty();
}

void Touchboard::removeLetters() {
    for (const std::size_t index : tilesToRemove(tiles(), state_.currentAnswer)) letters_[index]->remove();
}

TouchboardState Touchboard::exportState() const {
    return kit_.profile.tutorial() ? TouchboardState() : tiles();
}

// The jokers read this rather than exportState, which would show them an empty board during the
// tutorial.
TouchboardState Touchboard::tiles() const {
    TouchboardState board;
    for (const auto& letter : letters_) board.push_back(letter->exportState());
    return board;
}

}  // namespace game
