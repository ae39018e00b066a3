/// The overlay in which the player searches and ticks friends, and sends them invitations.
#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "engine/widgets/spinner.hpp"
#include "engine/widgets/table_view.hpp"
#include "engine/widgets/text_field.hpp"
#include "game/shop/friend_rows.hpp"
#include "game/shop/friend_selection.hpp"

namespace game {

struct Toolkit;

/// Invitations are answered after the overlay has hidden: keep it for as long as the answers matter.
class KXInviteFriends : private Owner {
public:
    static constexpr std::string_view KXName = "invite_friends";
    static constexpr std::string_view popupName = "kx_invite_friends";

    enum class Reason { Close, SendInviteFriends };

    struct Event {
        enum class Name { StartShow, EndShow, StartHide, EndHide };

        Name name;
        std::optional<Reason> resp;  ///< Of the hide events.
        std::string_view popup = popupName;
    };

    /// Shared by all overlays, so that only one is on show at a time.
    struct Slot {
        const KXInviteFriends* onShow = nullptr;
    };

    using Listener = std::function<void(const Event&)>;
    using InviteCallback = std::function<void(const FBManager::FriendIds& batch)>;

    /// Builds it hidden and asks for the friends. While another is on show, it stays empty and never shows.
    KXInviteFriends(const Toolkit& kit, FBManager& fbPipe, Slot& slot, Listener listener);
    ~KXInviteFriends() override;

    /// `callback` gets each batch whose dialog the player has answered.
    void show(InviteCallback callback = {});
    void hide(Reason reason);

    void updateTableViewWithFriends(std::vector<SocialFriend> friends);

private:
    void buildBackdrop();
    void buildPanel();
    void buildSearchField();
    void buildSelectAll();
    void buildButtons();
    int fittedSize(const std::string& text, const LayoutFrame& frame, double width, int smallest) const;
    Text addText(const std::string& text, const LayoutFrame& frame, Align align) const;

    void startSpinner();
    void stopSpinner();
    void insertRows();
    void updateCheckboxes();
    void updateLabelNumberSelected();

    const SocialFriend& friendAt(const TableRow& row) const;
    void onRowRender(const TableRow& row);
    void onRowTouch(const TableRow& row, RowTouch touch);
    void onSearch(Editing phase);
    void select(const std::string& id, bool selected);
    void selectAll(bool selected);
    void send();
    void onInvited(const SocialEvent& reply, const FBManager::FriendIds& batch) const;
    void notify(const Event& event) const;

    const Toolkit& kit_;
    FBManager& fbPipe_;
    Slot& slot_;
    Listener listener_;
    InviteCallback inviteCallback_;
    const LayoutFrame& frame_;
    FriendSelection selection_;
    FriendRows rows_;

    Group group_;
    Object bgAlpha_;  ///< The dimmer.
    Group popup_;
    Text num_;  ///< How many are selected.
    TextField searchField_;
    Checkbox cbSelectAll_;
    TableView tb_;  ///< The list of friends.
    Spinner spinner_;
    std::map<std::string, Checkbox> checkboxes_;  ///< Of the rows drawn, by friend id.
    Task fade_;
    bool open_ = false;  ///< From `show` until it begins to hide.
};

}  // namespace game
