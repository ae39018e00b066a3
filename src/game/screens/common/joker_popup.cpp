/*
 * Offers a joker at its price and reports the player's choice through a callback. Each `show`
 * takes one callback, and `answer` uses it up: the popup fades out first, and the callback runs
 * once the fade time is over. `active_` stays set during that fade, so the back key remains with
 * the popup.
 */
#include "game/screens/common/joker_popup.hpp"

#include "game/toolkit/back_key.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {
namespace {

constexpr const char* frames = "joker_popup";

struct Offer {
    const char* description;
    const char* button;
    const char* icon;
    int price;
};

Offer offerOf(JokerKind kind, const Config& config) {
    switch (kind) {
        case JokerKind::Reveal:
            return {"reveal", "jk_reveal", "icn_reveal", config.revealPrice};
        case JokerKind::Remove:
            return {"remove", "jk_remove", "icn_remove", config.removePrice};
        case JokerKind::Duration:
            break;
    }
    // Duration is handled after the switch, so that every path returns an offer.
    return {"jk_duration", "30s", "icn_duration", config.durationPrice};
}

}  // namespace

JokerPopup::JokerPopup(const Toolkit& kit, const Group& parent)
    : Owner(kit.scheduler),
      kit_(kit),
      group_(Group::create(parent, kit.layout.findFrame("group_placement", frames).position())),
      sceneFiller_(kit, kit.layout.getFrameGroup(frames), group_) {
    group_.setAlpha(0);
    // Neither handler calls the completion it is given; show() enables both buttons again instead.
    sceneFiller_.registerEvent("btn_close", [this](const Callback&) { btnClose(); });
    sceneFiller_.registerEvent("btn_use_joker", [this](const Callback&) { btnUseJoker(); });
    sceneFiller_.createElements();
    sceneFiller_.element("dark_bg").swallowInput();

    kit.backKey.registerPopup(*this, [this] {
        // A further press during the fade changes nothing, as the callback is gone, but still
        // counts as used.
        btnClose();
        return active_;
    });
}

void JokerPopup::show(JokerKind kind, Answer callback) {
    // A question that is still open is answered with no before its callback is lost.
    if (const Answer earlier = std::exchange(callback_, std::move(callback))) earlier(false);
    active_ = true;
    group_.toFront();
    sceneFiller_.specialButton("btn_close").enable();
    sceneFiller_.specialButton("btn_use_joker").enable();

    const Offer offer = offerOf(kind, kit_.config);
    sceneFiller_.text("description_joker")
        .setText(fillPlaceholder(kit_.words.getText(offer.description), offer.price));
    sceneFiller_.text("txt_btn_joker").setText(kit_.words.getText(offer.button));
    icon_.remove();
    icon_ = uiKit::createImage(kit_.layout.getFrame(offer.icon, "scripts.ui.joker_popup"),
                               sceneFiller_.group("joker_btn_group"));

    // A fade-out still running would clear `active_` at its end, although the popup is open again.
    fading_.cancel();
    fading_ = animate(group_, {.alpha = 1}, kit_.config.jokerPopupFadeTime);
}

void JokerPopup::btnClose() {
    answer(false);
}

void JokerPopup::btnUseJoker() {
    answer(true);
}

void JokerPopup::answer(bool use) {
    // Once an answer is given the callback is empty, so a second press cannot answer twice.
    if (!callback_) return;
    hide();
    // The callback is moved out at once, which leaves `callback_` free for another show() during
    // the wait.
    after(kit_.config.jokerPopupFadeTime, [use, callback = std::exchange(callback_, {})] { callback(use); });
}

void JokerPopup::hide() {
    icon_.remove();
    fading_ = animate(group_, {.alpha = 0}, kit_.config.jokerPopupFadeTime, [this] { active_ = false; });
}

}  // namespace game
