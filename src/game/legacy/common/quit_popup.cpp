/*
 * The popup creates its picture, question and buttons the first time it appears and keeps them for
 * later. A yes asks for the app's exit on the home screen; on other screens it closes the popup
 * and changes to the menu. A no just closes it. Sizes and places derive from the screen's width
 * and centre.
 */
#include "game/legacy/common/quit_popup.hpp"

#include "engine/display/display.hpp"
#include "game/legacy/state.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game::legacy {
namespace {

constexpr Size panelPicture{261, 152};

}  // namespace

QuitPopup::QuitPopup(const Toolkit& kit, const Session& session)
    : SlotPopup(kit.display, kit.currentPopUp, "quitPopup"), kit_(kit), session_(session) {}

void QuitPopup::appear() {
    // Most runs never ask, so start-up is spared the work.
    if (panel().children().empty()) createParts();
    takeSlot();
    setDimmer(dimmerAlpha);
    // With no duration the panel is opaque at once, while closing it fades.
    animate(panel(), {.alpha = 1}, 0ms);
}

void QuitPopup::yesReflex() {
    // Here the popup is left up, and the exit request is all that happens.
    if (session_.currentSceneName == ScreenTag::Menu) return kit_.dialogs.requestExit();
    disappear();
    kit_.utils.switchScene("menu");
}

void QuitPopup::createParts() {
    const Point centre = kit_.display.centre();
    const double screenWidth = kit_.display.width();
    const double width = 0.8 * screenWidth;
    // Keeps the picture's proportions: a screen 320 wide gives a width of 256 and a height of
    // about 149.
    const double height = width * panelPicture.h / panelPicture.w;
    Image::create(panel(), "images/bg_pop_out.png", {centre.x, centre.y, width, height});

    const Text question = Text::create(panel(), {.text = kit_.words.getText("quit"),
                                                 .x = centre.x,
                                                 .y = centre.y - height / 4,
                                                 .w = 0.8 * width,
                                                 .h = 50,
                                                 .font = kit_.fd.getFont("b"),
                                                 .fontSize = 16,
                                                 .align = Align::Centre});
    kit_.words.addFollower(question, "quit");

    // As far below the centre as the question stands above it.
    const double y = centre.y + height / 4;
    // 0.31 and 0.69 mirror each other about the middle: 99.2 and 220.8 on a screen 320 wide.
    createButton("images/btn_oui", "yes", {0.31 * screenWidth, y}, [this] { yesReflex(); });
    createButton("images/btn_non", "no", {0.69 * screenWidth, y}, [this] { noReflex(); });
}

void QuitPopup::createButton(const std::string& image, const char* label, Point at,
                             Callback onRelease) const {
    // `image` is a path without its ending: "images/btn_oui" leads to "images/btn_oui_normal.png"
    // and "images/btn_oui_hover.png".
    const Button button = Button::create(panel(), {.box = {at.x, at.y, 110, 42},
                                                   .defaultFile = image + "_normal.png",
                                                   .overFile = image + "_hover.png",
                                                   .label = kit_.words.getText(label),
                                                   .font = kit_.fd.getFont("h"),
                                                   .fontSize = 14});
    button.onRelease(*this, std::move(onRelease));
}

}  // namespace game::legacy
