/*
 * Draws the player's attention when nothing happens: it wobbles the joker buttons after a spell
 * without action and makes one offer to a player who stays long on a level. run is meant for every
 * frame and checks both clocks, which live in the shared LevelState and are set back when a level
 * is loaded. Premium players see no wobble, though the offer can still reach them.
 */
#include "game/legacy/game/nudges.hpp"

#include <cmath>

#include "game/legacy/library.hpp"
#include "game/legacy/state.hpp"
#include "game/shop/shop.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game::legacy {
namespace {

constexpr Millis idleTime = 7s;
constexpr int bumpsPerWobble = 12;
/// A wobble's speed in degrees a frame, and the tilt beyond which the button turns back.
constexpr double vitesse = 12;
constexpr double seuil = 20;

constexpr Millis stuckTime = 60s;
constexpr int firstOfferLevel = 20;

}  // namespace

Nudges::Nudges(const Toolkit& kit, Shop& shop, const Library& library, LevelState& level, Offers& offers,
               const Identity& identity, Object revealButton, Object removeButton)
    : Owner(kit.scheduler),
      kit_(kit),
      shop_(shop),
      library_(library),
      level_(level),
      offers_(offers),
      identity_(identity),
      wobbles_{{{std::move(revealButton)}, {std::move(removeButton)}}} {}

void Nudges::run() {
    wobbleIfIdle();
    offerIfStuck();
    if (kit_.firstLaunch.IsPremiumEnabled) return;
    for (Wobble& wobble : wobbles_) wobble.step();
}

// Buttons must be exactly upright before a wobble, because step counts on meeting 0 again.
void Nudges::rest() {
    for (Wobble& wobble : wobbles_) {
        wobble.button.setRotation(0);
        wobble.bump = 0;
    }
}

// From upright with dir -1 the tilt goes -12, -24, turns back, then -12, 0, which uses up one bump
// in four frames; the next swings to the other side. Twelve bumps take 48 frames.
void Nudges::Wobble::step() {
    if (bump == 0) return;
    const double rotation = button.rotation() + dir * vitesse;
    button.setRotation(rotation);
    if (std::abs(rotation) > seuil) {
        dir = -dir;
    } else if (rotation == 0) {
        // The exact comparison works because the tilt starts at 0 and moves in whole steps of 12.
        // A speed that cannot be added up exactly could miss 0, and the wobble would not end.
        --bump;
    }
}

void Nudges::wobbleIfIdle() {
    if (scheduler().now() - level_.lastActionMoment < idleTime) return;
    // Restarts the clock, so the wobble comes back every 7 seconds until the player acts.
    level_.lastActionMoment = scheduler().now();
    rest();
    for (Wobble& wobble : wobbles_) {
        wobble.dir = -1;
        wobble.bump = bumpsPerWobble;
    }
}

void Nudges::offerIfStuck() {
    if (offers_.offered75 || level() < firstOfferLevel || !kit_.currentPopUp.empty()) return;
    if (scheduler().now() - level_.lastLevelPassed <= stuckTime) return;
    // Set before the alert opens, since run goes on while it waits for an answer and would
    // otherwise open another.
    offers_.offered75 = true;

    const Dictionary& words = kit_.words;
    kit_.dialogs.showAlert(*this,
                           {.title = words.getText("promo_title"),
                            .message = words.getText("promo_msg"),
                            .buttons = {words.getText("promo_ok"), words.getText("promo_cancel")}},
                           [this](int button) { OfferCallback(button == 0); });
}

// Any button but the first counts as declined, and both answers are reported.
void Nudges::OfferCallback(bool accepted) const {
    kit_.analytics.designEvent(accepted ? "offer75:accepted" : "offer75:declined", {},
                               Json::object({{"user_ID", kit_.analytics.userId()},
                                             {"session_ID", identity_.analyticsSessionId},
                                             {"build", identity_.analyticsBuild},
                                             {"value", level()}}));
    if (accepted) shop_.inappPopup().InappClosure(inapps::promoPack)();
}

int Nudges::level() const {
    return library_.levelAt(kit_.firstLaunch.LAST_CATEGORY_PLAYED);
}

}  // namespace game::legacy
