/*
 * Takes a joker from its button to its effect. Reveal, remove and duration go through offer, which
 * asks, checks the coins, takes the price and then runs the effect; the tutorial's steps skip all
 * that and are free. Skipping a song is a store purchase instead, which may finish after the level
 * has changed. What may still be used is worked out afresh from rack, board and saved state
 * whenever the buttons are refreshed.
 */
#include "game/screens/game/jokers.hpp"

#include "game/catalogue/game_state.hpp"
#include "game/foundation/tutorial_step.hpp"
#include "game/screens/common/topbar.hpp"
#include "game/screens/game/excerpt_player.hpp"
#include "game/screens/game/level_rules.hpp"
#include "game/screens/game/puzzle_rules.hpp"
#include "game/screens/game/rack.hpp"
#include "game/screens/game/touchboard.hpp"
#include "game/screens/game/tutorial.hpp"
#include "game/shop/store_manager.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {
namespace {

constexpr double shakeAngle = 20;

void setEnabled(SpecialButton& button, bool enabled) {
    if (enabled) {
        button.enable();
    } else {
        button.disable();
    }
}

}  // namespace

// The button members are set through button(), which reads screen_, so screen_ has to be
// initialised before them.
Jokers::Jokers(const Toolkit& kit, GameState& state, StoreManager& store, const Screen& screen,
               const Group& view)
    : Owner(kit.scheduler),
      kit_(kit),
      state_(state),
      store_(store),
      screen_(screen),
      popup_(kit, view),
      revealButton_(button("reveal_btn", &Jokers::onRevealBtn)),
      removeButton_(button("remove_btn", &Jokers::onRemoveBtn)),
      durationButton_(button("duration_button", &Jokers::onDurationBtn)),
      nextButton_(button("next_button", &Jokers::onNextBtn)),
      level_(kit.scheduler) {
    shakeButton(revealButton_.element());
    shakeButton(removeButton_.element());
}

// A pressed button is enabled again by `refreshButtons`. Its own completion toggles it, which goes wrong when
// a level ends or starts in between.
SpecialButton& Jokers::button(const char* name, void (Jokers::*handler)()) {
    SpecialButton& found = screen_.elements.specialButton(name);
    found.onClick([this, handler](const Callback&) {
        // A press after the puzzle is solved or fully revealed buys nothing and only puts the
        // buttons right.
        if (!puzzleOpen()) return refreshButtons();
        (this->*handler)();
    });
    return found;
}

void Jokers::refreshButtons() {
    // Before the board is built the rack cannot tell what is left, so the button is on.
    setEnabled(revealButton_, !screen_.board.built() || !unrevealedSlots(screen_.rack.elements()).empty());
    setEnabled(removeButton_, removalLeft());
    setEnabled(durationButton_, !state_.hasLongerPreview());
    nextButton_.enable();
}

void Jokers::endLevel() {
    // The offer's answer is tied to level_, so cancelling first keeps the popup's late reply out
    // of the next level.
    level_.cancelAll();
    popup_.btnClose();
}

bool Jokers::puzzleOpen() const {
    return !state_.solved() && !unrevealedSlots(screen_.rack.elements()).empty();
}

bool Jokers::removalLeft() const {
    // Without a song nothing can be removed. Until the board is built, the count of removals alone
    // decides.
    if (!state_.currentSong || (screen_.board.built() && !screen_.board.canRemoveLetters())) return false;
    return state_.currentCategory->state.removesUsed <
           removalsAllowed(state_.currentSong->answer, kit_.config.touchboard.tileCount());
}

void Jokers::onRevealBtn() {
    if (screen_.tutorial.waitsFor(tutorial_step::reveal)) {
        revealLetter();
        // With its button disabled, the last step could never be left.
        return removalLeft() ? screen_.tutorial.drawTuto6() : screen_.tutorial.drawTuto7();
    }
    kit_.analytics.designEvent("click:joker:revealletter");
    offer(JokerKind::Reveal, kit_.config.revealPrice, [this] { revealLetter(); });
}

void Jokers::onRemoveBtn() {
    kit_.log("GAME", fmt::format("remove btn {} - {}", kit_.profile.tutorial(), kit_.profile.tutorialStep));
    if (screen_.tutorial.waitsFor(tutorial_step::remove)) {
        // The tutorial ends first, so that the board is saved along with the removal that it has used up.
        screen_.tutorial.drawTuto7();
        return removeLetter();
    }
    kit_.analytics.designEvent("click:joker:deleteletter");
    offer(JokerKind::Remove, kit_.config.removePrice, [this] {
        reportUse("delete");
        removeLetter();
    });
}

void Jokers::onDurationBtn() {
    kit_.analytics.designEvent("click:joker:extend");
    offer(JokerKind::Duration, kit_.config.durationPrice, [this] {
        // The longer preview is set before the restart, because the player reads the excerpt's
        // length when it starts to play.
        state_.addLongerPreview();
        reportUse("extend");
        screen_.excerpt.restart();
        state_.save();
    });
}

void Jokers::onNextBtn() {
    // Enabled at once, since a purchase that fails or arrives too late does not refresh the
    // buttons.
    nextButton_.enable();
    kit_.analytics.designEvent("click:joker:next");
    if (kit_.config.simulator || kit_.config.debug) return skip();
    if (skipsOwed_ > 0) {
        --skipsOwed_;
        return onSkipBought(state_.currentSong);
    }
    // The song is remembered at the press, so that onSkipBought can tell whether the purchase
    // still fits the level.
    store_.buy(*this, inapps::at(kit_.config, inapps::skipSong),
               [this, song = state_.currentSong](std::optional<PurchaseError> error) {
                   if (!error) return onSkipBought(song);
                   kit_.log("GAME", fmt::format("Buying error: {}", reasonOf(*error)));
               });
}

void Jokers::offer(JokerKind kind, int price, Callback effect) {
    popup_.show(kind, level_.guard([this, price, effect = std::move(effect)](bool use) {
        // The puzzle is checked again because it may have closed while the popup was open; nothing
        // has been paid by then.
        if (!use || !puzzleOpen()) return refreshButtons();
        // With 30 coins and a price of 50 nothing is taken and the effect does not run. With 80
        // coins, 50 go and then it runs.
        if (kit_.profile.credits() < price) {
            screen_.topbar.notEnoughCoins(level_);
            return refreshButtons();
        }
        kit_.profile.addCredits(-price);
        effect();
    }));
}

void Jokers::revealLetter() {
    screen_.board.newRevealLetter([this](bool more) {
        // Saved and reported before checkIfFull, which can win the level and so move the state on
        // to another song.
        state_.save();
        reportUse("reveal");
        screen_.rack.checkIfFull();
        setEnabled(revealButton_, more);
    });
}

void Jokers::removeLetter() {
    screen_.board.removeLetters();
    ++state_.currentCategory->state.removesUsed;
    // The count jumps to its maximum even if the board ran out of letters first. After a reload
    // the count is all that removalLeft has until the board is built.
    if (!removalLeft()) state_.currentCategory->state.removesUsed = CategoryState::maxRemoves;
    state_.save();
    refreshButtons();
}

void Jokers::onSkipBought(const Song& boughtFor) {
    // Giving away a song that the player never asked to skip would spoil it; the next press is free instead.
    if (boughtFor != state_.currentSong || !puzzleOpen()) {
        ++skipsOwed_;
        return;
    }
    // Reported before the skip, while the state still holds the level that was skipped.
    reportUse("next");
    skip();
}

void Jokers::skip() {
    screen_.board.nextBtn([this] { screen_.rack.checkIfFull(); });
}

void Jokers::reportUse(std::string_view joker) const {
    const Category& playlist = *state_.currentCategory;
    kit_.analytics.designEvent(
        fmt::format("joker:{}:category{}:{}", joker, playlist.id, playlist.state.level));
}

void Jokers::shakeButton(const Object& button) {
    // Each shake ends by calling this again, so the premium flag is read every round and buying
    // premium ends the chain.
    if (!kit_.profile.premium) after(kit_.config.shakeTimer, [this, button] { shakeIt(button); });
}

void Jokers::shakeIt(const Object& button) {
    const Millis speed = kit_.config.shakeSpeed;
    animate(button, {.rotation = shakeAngle}, speed);
    // The three moves follow on without a gap: at a speed of 100 ms the button is at 20 degrees
    // after 100 ms, at -20 after 300 ms and upright after 400 ms.
    animate(button, {.rotation = -shakeAngle}, {.time = 2 * speed, .delay = speed});
    animate(button, {.rotation = 0}, {.time = speed, .delay = 3 * speed},
            [this, button] { shakeButton(button); });
}

}  // namespace game
