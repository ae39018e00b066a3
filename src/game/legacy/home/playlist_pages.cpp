/*
 * Lays the playlists out in two wide groups, captions and covers, each shifted left so that the
 * current page is in view. Captions are drawn for the whole run of pages at the start, covers just
 * for the current page and its neighbours, with more added after each turn. Pictures missing on
 * the device are requested, and their callbacks draw them from the saved file. The caller must
 * check has and turning before calling turn, which does neither.
 */
#include "game/legacy/home/playlist_pages.hpp"

#include <utility>

#include "engine/display/image.hpp"
#include "game/legacy/file_names.hpp"
#include "game/legacy/library.hpp"
#include "game/toolkit/cover.hpp"
#include "game/toolkit/home_frames.hpp"

namespace game::legacy {
namespace {

constexpr const char* coverMask = "images/popup_playlist/rounded_cover_mask_big.png";
constexpr const char* coverRim = "images/popup_playlist/rounded_cover_big.png";
constexpr Millis coverFadeTime = 150ms;
// Nearly edge-on but not zero: a cover 200 wide narrows to 2.
constexpr double edgeOnScale = 0.01;
constexpr double nameSize = 24;
constexpr double fetchedPictogramScale = 1 / 1.8;

}  // namespace

PlaylistPages::PlaylistPages(const Toolkit& kit, const Library& library, const Group& parent, PopupForm form,
                             int page)
    : Owner(kit.scheduler),
      kit_(kit),
      library_(library),
      form_(form),
      coverFrame_(homeFrame(kit, form == PopupForm::Buy ? "cover_popup_buy" : "cover_popup_end")),
      page_(page),
      captions_(Group::create(parent, {-page * kit.display.width(), 0})),
      covers_(Group::create(parent, {-page * coverFrame_.number("x_ecart_cat"), 0})) {
    // Stops at the first position without a playlist, so later ones would get no caption. At page
    // 3 on a display 320 wide, the group sits at -960 and that page's caption at 960 plus the
    // frame's x, which brings it into view.
    for (int each = 1; has(each); ++each) drawCaption(each);
    drawNearbyCovers();
    covers_.setAlpha(0);
    animate(covers_, {.alpha = 1}, coverFadeTime);
}

bool PlaylistPages::has(int page) const {
    // Until the catalogue's size is known, the page is compared with itself, and the entry's
    // existence alone decides. With 9 listed, page 10 is refused.
    return library_.playlistAt(page) != nullptr && page <= library_.listed.value_or(page);
}

void PlaylistPages::turn(int step, Millis time, Callback done) {
    const int target = page_ + step;
    animate(captions_, {.x = -target * kit_.display.width()}, time);
    flipCovers(edgeOnScale, time / 2);
    // The covers jump to the target page at the moment they are thinnest, which hides the jump. In
    // a turn of 300 ms they narrow for 150, move, and widen for 150, while the names slide
    // throughout.
    after(time / 2, [this, target, time] {
        covers_.setX(-target * coverFrame_.number("x_ecart_cat"));
        flipCovers(1, time / 2);
    });
    // The page changes at the very end, so page() names the old one during the turn. The new
    // neighbours are drawn after the flip and before done, which can therefore read the new page.
    turn_ = after(time, [this, target, done = std::move(done)] {
        page_ = target;
        drawNearbyCovers();
        done();
    });
}

void PlaylistPages::drawCaption(int page) {
    const LayoutFrame& frame = homeFrame(kit_, "name_category");
    const Text name = Text::create(captions_, {.text = library_.listedAt(page).name,
                                               .x = frame.x + page * kit_.display.width(),
                                               .y = form_ == PopupForm::Buy ? frame.y : frame.number("y_end"),
                                               .font = kit_.fd.getFont("h"),
                                               .fontSize = nameSize,
                                               .color = black,
                                               .maxWidth = frame.number("maxWidth")});
    name.setName("name_category");
    drawPictogram(page, name);
}

void PlaylistPages::drawPictogram(int page, const Text& name) {
    const LayoutFrame& frame = homeFrame(kit_, "name_category");
    const FileRef file = documents::pictogram(page);
    // Measured from the name's left edge, so the pictogram keeps its distance whatever the name's
    // length: centre 160, width 100 and x_icn -15 give 95.
    const double x = name.x() - name.width() / 2 + frame.number("x_icn");
    const Box stored{x, frame.number("y_icn_end"), frame.number("w_icn"), frame.number("h_icn")};
    // The end form uses a stored picture when there is one. The buy form goes on to the request
    // every time and places the picture level with the name.
    if (form_ == PopupForm::End && Image::create(captions_, file, stored)) return;

    kit_.web.request(*this, {.url = library_.listedAt(page).picto, .saveTo = file},
                     IconeCategoryCallback(page, {x, name.y()}));
}

Web::Listener PlaylistPages::IconeCategoryCallback(int page, Point at) const {
    return [this, page, at](const WebReply& reply) {
        if (reply.isError) return;
        createPictogram(captions_, documents::pictogram(page), at, fetchedPictogramScale);
    };
}

void PlaylistPages::drawNearbyCovers() {
    for (const int page : {page_ - 1, page_, page_ + 1}) {
        // The set lets each page through once. Turning from 3 to 4 draws page 5 alone, as 3 and 4
        // already have their covers.
        if (has(page) && pagesWithCovers_.insert(page).second) drawCovers(page);
    }
}

void PlaylistPages::drawCovers(int page) {
    int cover = 0;
    for (const std::string& url : library_.listedAt(page).covers) {
        // The number advances for stored covers too, so it stays tied to the address's place in
        // the list and thus to its file and slot.
        if (drawCover(page, ++cover)) continue;
        kit_.web.request(*this, {.url = url, .saveTo = documents::popupCover(page, cover)},
                         CoversCategoryPopUpCallback(page, cover));
    }
}

Web::Listener PlaylistPages::CoversCategoryPopUpCallback(int page, int cover) {
    // The reply needs no error check: if no picture can be made from the file, drawCover leaves
    // nothing behind.
    return [this, page, cover](const WebReply&) { drawCover(page, cover); };
}

bool PlaylistPages::drawCover(int page, int cover) {
    // Fills rows of two from the left: cover 1 is column 0, row 0; cover 2 is column 1, row 0;
    // cover 3 is column 0, row 1.
    const int column = (cover - 1) % 2;
    const int row = (cover - 1) / 2;
    const Point offset{
        page * coverFrame_.number("x_ecart_cat") + column * coverFrame_.number("x_ecart_cover"),
        row * coverFrame_.number("y_ecart_cover")};
    const Group slot = Group::create(covers_, coverFrame_.position() + offset);
    const Box box{0, 0, coverFrame_.w, coverFrame_.h};
    const Image picture = Image::create(slot, documents::popupCover(page, cover), box);
    if (!picture) {
        // Removing the empty slot leaves the place clear for another attempt once the download is
        // in.
        slot.remove();
        return false;
    }
    // The mask is drawn for covers of the buy form's size; the end form's are smaller.
    const double maskScale = coverFrame_.number("maskScale", 1);
    for (const Image& image : {picture, Image::create(slot, coverRim, box)}) {
        image.setMask(coverMask);
        image.setMaskScale(maskScale, maskScale);
    }
    return true;
}

void PlaylistPages::flipCovers(double xScale, Millis time) const {
    // Scales the slots one by one instead of the group, so that covers turn in place and are not
    // drawn towards the group's origin.
    for (const Object& cover : covers_.children()) animate(cover, {.xScale = xScale}, time);
}

}  // namespace game::legacy
