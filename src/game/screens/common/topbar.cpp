/*
 * Wires the bar's buttons, touch zones and back key to a few shared actions, and keeps the coin
 * counter in step with the profile's credits. A button, the wider zone around it and the back key
 * end in the same methods, so a change to one of these reaches all its triggers. The scene type
 * picks which zone is added, whether the options button can be hidden and whether the back key
 * quits or goes back.
 */
#include "game/screens/common/topbar.hpp"

#include "game/catalogue/game_state.hpp"
#include "game/screens/common/exit_popup.hpp"
#include "game/shop/shop.hpp"
#include "game/toolkit/back_key.hpp"
#include "game/toolkit/screen_helpers.hpp"
#include "game/toolkit/slice_image.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {
namespace {

constexpr const char* frames = "topbar";
constexpr Millis optionsFadeTime = 200ms;

// Gives the piece of a scene's name that onKey looks for in the current scene's name.
const char* nameOf(Topbar::SceneType type) {
    if (type == Topbar::SceneType::Menu) return "menu";
    return type == Topbar::SceneType::Game ? "game" : "options";
}

}  // namespace

Topbar::Topbar(const TopbarContext& context, SceneType sceneType, const Group& masterGroup)
    : Owner(context.kit.scheduler),
      context_(context),
      kit_(context.kit),
      sceneType_(sceneType),
      group_(Group::create(masterGroup)),
      sceneFiller_(kit_, kit_.layout.getFrameGroup(frames), group_) {
    kit_.profile.addCreditsCallback(*this, [this] { refresh(); });
    kit_.backKey.registerOnKey(*this, [this] { onKey(); });

    sceneFiller_.registerEvent("btn_back", [this] { backBtn(); });
    sceneFiller_.registerEvent("btn_options", [this] { optionBtn(); });
    sceneFiller_.createElements();
    if (!kit_.config.android) fitCoinBox();
    addTouchZones();
    refresh();
}

// The callback is looked up at each press, so a screen may set it after the bar is built.
void Topbar::backBtn() {
    if (backCb) {
        backCb();
    } else {
        kit_.utils.switchScene("menu", SceneEffect::SlideRight);
    }
}

void Topbar::optionBtn() {
    // Fading only changes the button's alpha, so this flag is what makes a tap on the hidden
    // button do nothing.
    if (!optionsHidden_) kit_.utils.switchScene("options");
}

void Topbar::inappButton() {
    context_.shop.inappPopup().appear(*this, [this] { refresh(); });
}

void Topbar::notEnoughCoins(const Owner& owner) {
    kit_.cAlert.pop(owner, kit_.words.getText("enough_credits"), guard([this] { inappButton(); }));
}

void Topbar::hideOptions() {
    setOptionsHidden(true);
}

void Topbar::showOptions() {
    setOptionsHidden(false);
}

void Topbar::refresh() {
    sceneFiller_.text("coins_text").setText(std::to_string(kit_.profile.credits()));
}

void Topbar::fitCoinBox() {
    // The box gets the text's width plus one and a half times the frame's left inset: an inset of
    // 20 adds 30.
    const double margin = 1.5 * kit_.layout.findFrame("coins_bg", frames).number("left");
    sliceImage::changeSize(*this, kit_.log, sceneFiller_.group("coins_bg"),
                           sceneFiller_.text("coins_text").width() + margin, 0ms, sliceImage::Side::Left);
}

void Topbar::addTouchZones() {
    if (sceneType_ == SceneType::Menu) {
        createTouchZone(*this, sceneFiller_.element("btn_options"), group_, {.xScale = 5, .yScale = 2},
                        [this] { optionBtn(); });
    } else if (!kit_.config.android) {
        createTouchZone(*this, sceneFiller_.element("btn_back"), group_, {.xScale = 5, .yScale = 3},
                        [this] { backBtn(); });
    }
    createTouchZone(*this, sceneFiller_.element("coins_bg"), sceneFiller_.group("coins_group"),
                    {.xScale = 2, .yScale = 1.5}, [this] { inappButton(); });
}

void Topbar::setOptionsHidden(bool hidden) {
    // On other bars the flag stays false, and their options button keeps working.
    if (sceneType_ != SceneType::Menu) return;
    optionsHidden_ = hidden;
    animate(sceneFiller_.element("btn_options"), {.alpha = hidden ? 0.0 : 1.0}, optionsFadeTime);
}

void Topbar::onKey() {
    // Part of the name is enough: a bar also answers for the earlier screen of its kind.
    if (kit_.scenes.currentName().find(nameOf(sceneType_)) == std::string::npos) return;

    const bool atHome = sceneType_ == SceneType::Menu;
    // Leaving the menu or a game is confirmed first if there is an exit popup and the level is not
    // won. Without that question a game or options bar goes back at once, while the menu bar
    // ignores the key.
    if (sceneType_ != SceneType::Options && context_.exitPopup != nullptr && !context_.gameState.won) {
        context_.exitPopup->show(guard([this, atHome] { atHome ? quit() : backBtn(); }));
    } else if (!atHome) {
        backBtn();
    }
}

void Topbar::quit() {
    kit_.log("EXIT", "Game exit");
    kit_.dialogs.requestExit();
}

}  // namespace game
