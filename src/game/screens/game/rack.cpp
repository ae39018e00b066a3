/*
 * Keeps the record of which tile fills which answer slot, and draws the slots. Tiles enter through
 * getFreeSpot or setUsed and leave through release, all of which work on the same list of
 * elements. When no slot is free, checkIfFull hands that list to the game state along with
 * winFail, which passes each placed tile to failCb.
 */
#include "game/screens/game/rack.hpp"

#include <algorithm>

#include "game/catalogue/game_state.hpp"
#include "game/screens/game/game_frames.hpp"
#include "game/screens/game/puzzle_rules.hpp"
#include "game/toolkit/ui_kit.hpp"

namespace game {
namespace {

std::size_t indexOf(int slot) {
    return static_cast<std::size_t>(slot - 1);
}

bool isFree(const RackSlot& slot) {
    return !slot.used;
}

}  // namespace

void Rack::create(std::string_view answer, const Group& parent) {
    // Clears the old slots first, since the loop below only appends.
    destroy();
    group_ = Group::create(parent);

    const LayoutFrame& frame = gameFrame(kit_, "rack");
    const RackMetrics metrics{frame.position(), frame.number("ecart_x"), frame.number("ecart_y"),
                              frame.number("ecart_space")};
    for (const auto& [at, scale] : layOutRack(answer, metrics)) {
        const Image image = uiKit::createImage(gameFrame(kit_, "rack_part"), group_);
        image.moveTo(at);
        image.setScale(scale);
        elements_.push_back({.x = at.x, .y = at.y});
        state_.rackScale = scale;
    }
}

void Rack::destroy() {
    group_.remove();
    elements_.clear();
}

std::optional<int> Rack::getFreeSpot(const std::string& value, int tile) {
    const auto free = std::ranges::find_if(elements_, isFree);
    if (free == elements_.end()) {
        state_.save();
        return std::nullopt;
    }
    const int slot = static_cast<int>(free - elements_.begin()) + 1;
    setUsed(slot, value, tile);
    return slot;
}

// Overwrites whatever the slot held, so a previous tile has to be sent home by the caller. A slot
// number outside the rack throws.
void Rack::setUsed(int slot, const std::string& value, int tile, bool revealed) {
    RackSlot& element = elements_.at(indexOf(slot));
    element.used = value;
    element.letter = tile;
    element.revealed = revealed;
}

void Rack::release(int slot) {
    RackSlot& element = elements_.at(indexOf(slot));
    // Keeps only the coordinates, which position() still needs; the other fields return to their
    // defaults.
    element = {.x = element.x, .y = element.y};
}

Point Rack::position(int slot) const {
    const RackSlot& element = elements_.at(indexOf(slot));
    return {element.x, element.y};
}

bool Rack::isFull() const {
    // An unbuilt rack has no free slot either, so it is ruled out explicitly.
    return !elements_.empty() && std::ranges::none_of(elements_, isFree);
}

void Rack::checkIfFull() {
    if (isFull()) state_.checkWin(elements_, [this] { winFail(); });
}

void Rack::winFail() const {
    for (const RackSlot& slot : elements_) {
        if (slot.letter && failCb) failCb(*slot.letter);
    }
}

}  // namespace game
