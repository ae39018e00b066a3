/*
 * Fills a table with one row for each language the dictionary offers, and shows or hides it by its
 * alpha. A pick hides the list, switches the dictionary, raises an alert and emits the signal once
 * that alert is answered, so listeners run after the player has read it.
 */
#include "game/legacy/options/lang_list.hpp"

#include "game/legacy/scene_names.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game::legacy {
namespace {

constexpr Millis fadeTime = 300ms;
constexpr double rowHeight = 36;

// Rows are inserted in the order of the dictionary's languages, so a row's index finds its
// language.
std::string languageOf(const TableRow& row) {
    return std::string(Dictionary::getPossibleLanguages().at(static_cast<std::size_t>(row.index)));
}

}  // namespace

LangList::LangList(const Toolkit& kit, const Group& parent)
    : Owner(kit.scheduler),
      kit_(kit),
      list_(TableView::create(parent, {.box = kit.layout.getFrame("lang_list", optionsSceneName).box(),
                                       .friction = 0.9,
                                       .scrollBar = false,
                                       .rowTouchDelay = 10ms})) {
    list_.setAlpha(0);
    list_.onRowRender(*this, [this](const TableRow& row) { onRowRender(row); });
    list_.onRowTouch(*this, [this](const TableRow& row, RowTouch touch) { onRowTouch(row, touch); });
    for (std::size_t row = 0; row < Dictionary::getPossibleLanguages().size(); ++row)
        list_.insertRow(rowHeight);
}

void LangList::showList() const {
    // The present alpha decides, even in the middle of a fade: at 0.7 the list fades out, at 0.3
    // it fades in.
    if (list_.alpha() >= 0.5) return hideLangList();
    animate(list_, {.alpha = 1}, fadeTime);
}

void LangList::hideLangList() const {
    animate(list_, {.alpha = 0}, fadeTime);
}

void LangList::onRowRender(const TableRow& row) const {
    const double width = row.group.width();
    Text::create(row.group, {.text = languageOf(row),
                             .x = width / 2,
                             .y = rowHeight / 2,
                             .font = kit_.fd.getFont("m"),
                             .fontSize = 16,
                             .color = black});
    // The line lies on a row's top edge, so the first row goes without.
    if (row.index > 0) Image::create(row.group, "images/hr_options.png", {width / 2, 0, width, 1});
}

void LangList::onRowTouch(const TableRow& row, RowTouch touch) {
    if (touch != RowTouch::Release && touch != RowTouch::Tap) return;
    hideLangList();
    Dictionary& words = kit_.words;
    // Comes before the texts are fetched, so that the alert speaks the new language.
    words.changeLang(languageOf(row));
    kit_.dialogs.showAlert(
        *this, {words.getText("valide_reset_title"), words.getText("valide_reset_descri"), {"Ok"}},
        [this](int) { changed.emit(); });
}

}  // namespace game::legacy
