/// Which of the player's friends the search lets through, and which of those are to be invited.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/online/fb_manager.hpp"

namespace game {

class FriendSelection {
public:
    FriendSelection() = default;
    /// Sorts the friends by the bytes of their names, and selects them all.
    explicit FriendSelection(std::vector<SocialFriend> friends);

    /// Those whom the search lets through.
    const std::vector<SocialFriend>& editableFriends() const { return editableFriends_; }
    /// In the order of selection.
    const FBManager::FriendIds& selectedIds() const { return selectedIds_; }

    bool isSelected(const std::string& id) const;
    bool allSelected() const { return selectedIds_.size() == editableFriends_.size(); }

    void select(const std::string& id, bool selected);
    void selectAll(bool selected);

    /// Keeps the friends whose name holds `text`, in either case. The others are deselected, so that
    /// nobody is invited unseen.
    void search(std::string_view text);

private:
    std::vector<SocialFriend> friends_;
    std::vector<SocialFriend> editableFriends_;
    FBManager::FriendIds selectedIds_;
};

}  // namespace game
