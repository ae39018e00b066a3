/*
 * Shows one of three joker offers on a shared panel. The contents of all three are built once, and
 * `appear` unhides the one asked for and writes its price into the shared description. The buttons
 * only emit signals, so whoever listens must carry out the purchase and call `disappear`.
 */
#include "game/legacy/popups/jk_popup.hpp"

#include "game/legacy/common/quiz_btn.hpp"
#include "game/legacy/playback/music_manager.hpp"
#include "game/legacy/state.hpp"
#include "game/toolkit/toolkit.hpp"
#include "game/toolkit/ui_kit.hpp"

namespace game::legacy {
namespace {

struct Offer {
    const char* name;  ///< What its frames are named after.
    // Key of a text with a placeholder, which `appear` fills with the price.
    const char* description;
    const char* label;
    int price;
};

Offer offerOf(Joker kind) {
    switch (kind) {
        case Joker::Reveal:
            return {"reveal", "reveal", "jk_reveal", RevealPrice};
        case Joker::Remove:
            return {"remove", "remove", "jk_remove", RemovePrice};
        case Joker::Duration:
            break;
    }
    // Stands after the switch so that every path returns, while the switch still names each joker.
    return {"duration", "jk_duration", "30s", LengthPrice};
}

const LayoutFrame& frame(const Toolkit& kit, std::string_view name) {
    return kit.layout.getFrame(name, "scripts.ui.joker_popup");
}

}  // namespace

JkPopup::JkPopup(const Toolkit& kit, MusicManager& mManager)
    : SlotPopup(kit.display, kit.currentPopUp, "bonusPopup"), kit_(kit), mManager_(mManager) {
    const Image backg =
        Image::create(panel(), "images/popup_joker/bg_popup_joker.png", frame(kit, "background_joker").box());
    description_ = uiKit::createText(kit, "", frame(kit, "description_joker"), panel());
    // The order must match `Joker`, since `contentOf` uses the enum's value as the index: `Remove`
    // is 1, the second entry.
    contents_ = {createContent(Joker::Reveal), createContent(Joker::Remove), createContent(Joker::Duration)};

    const Button closeBtn = uiKit::createButton(kit, "", frame(kit, "btn_close"), panel());
    // The button's frame is relative to the background: with the background at (160, 240), a frame
    // at (100, -80) ends up at (260, 160).
    closeBtn.moveBy(backg.position());
    closeBtn.onRelease(*this, [this] { closePressed.emit(); });
}

JkPopup::Content JkPopup::createContent(Joker kind) {
    const Offer offer = offerOf(kind);
    const LayoutFrame& place = frame(kit_, "group_btn_joker");
    const Group content = Group::create(panel(), place.position());

    const Button use = Button::create(content, {.box = {0, 0, place.w, place.h},
                                                .defaultFile = "images/popup_joker/btn_use_joker.png",
                                                .overFile = "images/popup_joker/btn_use_joker_hover.png"});
    use.setName(fmt::format("use_{}", offer.name));
    use.onRelease(*this, [this, kind] { usePressed.emit(kind); });

    // Icon and label share a group so that `appear` can centre them on the button as one.
    const Group caption = Group::create(content);
    uiKit::createImage(frame(kit_, fmt::format("icn_{}", offer.name)), caption);
    const Text label = uiKit::createText(kit_, kit_.words.getText(offer.label),
                                         frame(kit_, fmt::format("txt_{}", offer.name)), caption);
    if (kind != Joker::Duration) kit_.words.addFollower(label, offer.label);
    return {content, use, caption};
}

// The caption moves by the gap between its centre and the button's, so showing it again does not
// add up: centres at 142 and 150 move it by 8, and the next time by 0.
void JkPopup::appear(Joker kind) {
    lastShown_ = kind;
    const Offer offer = offerOf(kind);
    description_.setText(fillPlaceholder(kit_.words.getText(offer.description), offer.price));

    const Content& shown = contentOf(kind);
    for (const Content& content : contents_) content.group.setVisible(&content == &shown);
    // The label's width depends on the language.
    shown.caption.moveBy({shown.useButton.bounds().centre().x - shown.caption.bounds().centre().x, 0});
    fadeIn();
}

void JkPopup::disappear() {
    fadeOut([this] { closed.emit(); });
    // The slot is freed at once, while `closed` waits for the end of the fade.
    slot().release(*this);
    // `lastShown_` tells which offer is closing. The excerpt starts whether the offer was taken or
    // declined, unless it is already playing.
    if (lastShown_ == Joker::Duration && !mManager_.playing()) mManager_.start();
}

// Works on hidden offers too, as each joker has its own button.
void JkPopup::setUsable(Joker kind, bool usable) {
    setAvailable(contentOf(kind).useButton, usable);
}

}  // namespace game::legacy
