/*
 * Draws one friend's row from the parts of a cell frame and fetches the picture. A picture is
 * saved to a temporary file under the friend's id; once that has worked, later draws of the same
 * friend read the file.
 */
#include "game/shop/friend_rows.hpp"

#include "game/foundation/foundation.hpp"
#include "game/online/fb_manager.hpp"
#include "game/toolkit/custom_text.hpp"

namespace game {

Checkbox createInviteCheckbox(const Group& parent, Box sheet, bool on) {
    // Half the sheet's width is one frame: a sheet 60 wide gives a checkbox 30 wide.
    return Checkbox::create(parent, "images/popup/invite_friends/checkbox.png",
                            {sheet.x, sheet.y, sheet.w / 2, sheet.h}, on);
}

Checkbox FriendRows::draw(const Group& row, const SocialFriend& person, bool selected) {
    Image::create(row, "images/popup/invite_friends/friend_cell.png",
                  {row.width() / 2, row.height() / 2, cell_.w, cell_.h});
    Checkbox checkbox = createInviteCheckbox(row, boxOf("sw", row), selected);
    // Carries the friend's id, so that the checkbox alone tells whom it stands for.
    checkbox.setName(person.id);
    fetchAvatar(row, person);
    drawName(row, person.name);
    Image::create(row, "images/coins_1.png", boxOf("heart", row));
    return checkbox;
}

// Each part is centred on the row's height; the y of its own frame is not used.
Box FriendRows::boxOf(std::string_view part, const Group& row) const {
    const LayoutFrame frame = cell_.part(part);
    return {frame.x, row.height() / 2, frame.w, frame.h};
}

void FriendRows::drawName(const Group& row, const std::string& name) const {
    const LayoutFrame frame = cell_.part("name");
    const std::string font = kit_.fd.getFont("h");
    const double fontSize = frame.number("fontSize");
    // The name is shortened to the frame's width. The anchor below makes x its left edge, so names
    // of different lengths line up.
    Text::create(row, {.text = customText::threeDotsText(kit_.display, name, frame.w, font, fontSize),
                       .x = frame.x,
                       .y = row.height() / 2,
                       .font = font,
                       .fontSize = fontSize})
        .setAnchor(0, 0.5);
}

void FriendRows::fetchAvatar(const Group& row, const SocialFriend& person) {
    // The id becomes part of a file name, so one that is not a plain name gets no picture.
    if (!isPlainName(person.id) || person.pictureUrl.empty()) return;
    const FileRef file = inTemporary("row_" + person.id + ".jpg");
    if (fetched_.contains(person.id)) return drawAvatar(row, file);

    // A row that scrolls out of view takes its download with it.
    const auto download = std::make_shared<Owner>(kit_.scheduler);
    // The row holds the owner of the download, and the callback needs `this`, hence the rule that
    // a row must not outlive this object.
    row.attach(download);
    kit_.utils.downloadFile(*download, person.pictureUrl, Utils::defaultTimeout, file,
                            [this, row, id = person.id](const Fetched& result) {
                                if (!result.file) return;
                                // Noted after a success and not before, so a failed download is
                                // tried again at the next draw.
                                fetched_.insert(id);
                                drawAvatar(row, *result.file);
                            });
}

void FriendRows::drawAvatar(const Group& row, const FileRef& file) const {
    // If the picture can't be drawn, the frame is left out too. The frame comes second, to lie
    // over the picture, and is made square from its width.
    if (!Image::create(row, file, boxOf("avatar", row))) return;
    Box border = boxOf("border", row);
    border.h = border.w;
    Image::create(row, "images/popup/invite_friends/avatar_frame.png", border);
}

}  // namespace game
