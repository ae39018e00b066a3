/*
 * Lays out the options screen from a heading, three joined rows, a sound switch and a social
 * button, and hands each press on to the helper that does the work. Starting over applies to the
 * playlist played last. The list of languages is built on request, and a change made there resets
 * the progress and then loads the catalogue again.
 */
#include "game/legacy/options/options_scene.hpp"

#include "engine/display/display.hpp"
#include "game/legacy/common/quiz_btn.hpp"
#include "game/legacy/common/top_bar.hpp"
#include "game/legacy/content/catalogue_loader.hpp"
#include "game/legacy/options/level_reset.hpp"
#include "game/legacy/scene_names.hpp"
#include "game/legacy/state.hpp"
#include "game/screens/options/support_dialogs.hpp"
#include "game/shop/shop.hpp"
#include "game/toolkit/screen_helpers.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game::legacy {
namespace {

constexpr const char* topCell = "images/bg_cell_options_top.png";
constexpr const char* middleCell = "images/bg_cell_options_middle.png";
constexpr const char* bottomCell = "images/bg_cell_options_bottom.png";
constexpr Color darkGrey{0.2, 0.2, 0.2};

}  // namespace

// The switch is bound to the session's own flag, so a touch changes IsSoundActive without passing
// through this class.
OptionsScene::OptionsScene(const Context& context)
    : Scene(context.kit.scheduler),
      context_(context),
      kit_(context.kit),
      soundSwitch_(kit_, context.session.IsSoundActive) {}

void OptionsScene::create(const Group& view) {
    // Kept first, because the helpers below and the later list of languages add their parts to it.
    view_ = view;
    Image::create(view, "images/bg.png", contentBox(kit_.display));
    createHeading();
    createRows();
    // Added after the rows, so that it lies over them where they overlap.
    soundSwitch_.createSwitch(view).moveTo(frame("switch_group").position());
    createSocialButton();
}

void OptionsScene::willShow(const std::any& /*params*/) {
    context_.session.currentSceneName = ScreenTag::Options;
}

LangList& OptionsScene::CreateLangList() {
    // The signal is connected only when the list is created, so calling this again does not make
    // onLanguageChanged run twice for one change.
    if (!langList_) langList_.emplace(kit_, view_).changed.connect(*this, [this] { onLanguageChanged(); });
    return *langList_;
}

const LayoutFrame& OptionsScene::frame(std::string_view name) const {
    return kit_.layout.getFrame(name, optionsSceneName);
}

void OptionsScene::createHeading() const {
    const Object bar = createTopBar(kit_.display, view_);
    const Text title = Text::create(view_, {.text = kit_.words.getText("scene_opt"),
                                            .x = bar.x(),
                                            .y = bar.y(),
                                            .font = kit_.fd.getFont("h"),
                                            .fontSize = 24});
    kit_.words.addFollower(title, "scene_opt");
    createBackControls(*this, kit_, view_, [this](BackControl control) {
        kit_.utils.switchScene(
            "menu", control == BackControl::Arrow ? SceneEffect::SlideRight : SceneEffect::SlideLeft);
    });
}

void OptionsScene::createRows() {
    // The first argument sets the place, not the order of the calls: from the top the rows are
    // reset, sounds and report.
    createRow(2, "btn_report", bottomCell, bottomCell).onRelease(*this, [this] { sendEMail(); });
    createRow(0, "reset_level", topCell, middleCell).onRelease(*this, [this] { launchValidePopup(); });
    // This row is only a label; the switch takes the touches.
    createRow(1, "sounds", middleCell, topCell).setEnabled(false);
}

Button OptionsScene::createRow(int index, const char* label, const char* image,
                               const char* pressedImage) const {
    const double width = 0.95 * kit_.display.width();
    // Keeps the proportions of 300 by 50: on a display 320 wide, the row is 304 wide and about
    // 50.7 high. Rows are also placed one height apart, so they join without a gap.
    const double height = width * 50 / 300;
    const QuizBtn row(
        kit_.words, view_,
        {.box = {kit_.display.centre().x, frame("btns_options").y + index * height, width, height},
         .defaultFile = image,
         .overFile = pressedImage,
         .label = label,
         .font = kit_.fd.getFont("h"),
         .fontSize = 16,
         .labelColor = darkGrey,
         .labelAlign = Align::Left,
         .labelOffset = {8, 0}});
    kit_.words.addFollower(row.btn(), label);
    return row.btn();
}

void OptionsScene::createSocialButton() const {
    const LayoutFrame& place = frame("fb_btn");
    const Button button = Button::create(view_, {.box = place.box(),
                                                 .defaultFile = "images/fbOptions/btn_facebook_like.png",
                                                 .overFile = "images/fbOptions/btn_facebook_like_hover.png",
                                                 .label = "Like us on Facebook",
                                                 .font = kit_.fd.getFont("h"),
                                                 .fontSize = 20,
                                                 .labelOffset = {place.number("x_offset"), -1.5}});
    button.onRelease(*this, [this] { GotoBriskoFb(); });
}

void OptionsScene::launchValidePopup() {
    // The playlist is looked up when the reset is confirmed, not when the question is put.
    confirmReset(*this, kit_, [this] { context_.reset.resetLevel(kit_.firstLaunch.LAST_CATEGORY_PLAYED); });
}

void OptionsScene::sendEMail() const {
    kit_.log.print("e-mail preparation...");
    openMailForm(*this, kit_, {.to = kit_.config.settings.supportAddress});
}

void OptionsScene::GotoBriskoFb() const {
    kit_.dialogs.openUrl(kit_.config.settings.makerSocialPageUrl);
}

void OptionsScene::onLanguageChanged() const {
    context_.loader.discardCovers();
    // Read before the reset, which replaces the level state and carries over little more than the
    // last level passed.
    const bool gameWasSetUp = !context_.level.GAME_HAVE_TO_INIT;
    context_.reset.resetLevelAllCat();
    // Follows the reset, which leaves the flags of the unlocked playlists for the import to give
    // back by id. The reset opens the home screen only after a short delay, so loading begins
    // while this screen is still up.
    context_.loader.LoadCategories();
    if (gameWasSetUp) context_.shop.rebuildPremiumPopup();
}

}  // namespace game::legacy
