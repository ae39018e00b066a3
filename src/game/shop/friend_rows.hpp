/// Draws the rows of the invitation list: a checkbox, a picture, a name and a coin.
#pragma once

#include <set>
#include <string>

#include "engine/widgets/checkbox.hpp"
#include "game/toolkit/layout_frame.hpp"

namespace game {

struct Foundation;
struct SocialFriend;

/// `sheet` measures both frames of the checkbox's picture, off and on, side by side.
Checkbox createInviteCheckbox(const Group& parent, Box sheet, bool on);

class FriendRows {
public:
    FriendRows(const Foundation& kit, LayoutFrame cell) : kit_(kit), cell_(std::move(cell)) {}

    /// Gives the row's checkbox. The row must not outlive this object.
    Checkbox draw(const Group& row, const SocialFriend& person, bool selected);

private:
    Box boxOf(std::string_view part, const Group& row) const;
    void drawName(const Group& row, const std::string& name) const;
    void fetchAvatar(const Group& row, const SocialFriend& person);
    void drawAvatar(const Group& row, const FileRef& file) const;

    const Foundation& kit_;
    LayoutFrame cell_;
    std::set<std::string> fetched_;  ///< Rows are drawn anew at each keystroke; their pictures come once.
};

}  // namespace game
