/// The social-network client: signing in, graph requests, sharing and invitations.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/social_network.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

struct Foundation;

struct SocialFriend {
    std::string id;  ///< From outside: check it before it becomes part of a file name.
    std::string name;
    std::string pictureUrl;
};

/// There is one slot for each kind of listener, and a listener stays in it until the next one replaces it.
/// So a listener may be called again, with an error, long after its own answer.
class FBManager : private Owner {
public:
    enum class Status { DISCONNECTED = 1, CONNECTING, CONNECTED, DISCONNECTING };

    using Listener = SocialNetwork::Listener;
    using ShareListener = std::function<void(bool isError)>;
    using FriendsListener = std::function<void(const std::vector<SocialFriend>&)>;
    using FriendIds = std::vector<std::string>;
    /// Gets no event, and an empty batch, when there was nobody to invite.
    using InviteListener = std::function<void(const std::optional<SocialEvent>&, const FriendIds& batch)>;

    explicit FBManager(const Foundation& kit);

    Status status() const { return status_; }

    /// `listener` hears of the login, not of a cancelled one, and of every error from then on.
    bool login(const Owner& owner, Listener listener);
    void logout(const Owner& owner, Listener listener);

    /// A graph GET, after a login if need be. A reply goes to the listener of the latest request.
    bool request(const Owner& owner, const std::string& path, Listener listener);

    /// Opens the feed dialog; it does not log in.
    void share(const Owner& owner, const std::string& text, ShareListener listener);

    /// Answers at once when the list is cached, and not at all after an error.
    bool getInvitableFriends(const Owner& owner, FriendsListener listener);
    /// One dialog for each batch of 50, the last batch first.
    bool inviteFriends(const Owner& owner, const FriendIds& ids, InviteListener listener);

    /// Reports the player's profile to analytics, once per install.
    void getProfile(const Owner& owner, Callback listener);

    /// The query of a dialog's "fbconnect://" reply; empty for any other address.
    static std::map<std::string, std::string> parseParams(std::string_view address);

    void requestFriends();
    void requestInvitableFriends();
    void showInviteFriendsDialog(const Owner& owner, InviteListener listener);

private:
    void onEvent(const SocialEvent& event);
    void onError(const SocialEvent& event);
    void onDialog(const SocialEvent& event);
    void send(const std::string& path, const Listener& listener);
    void fetchFriends(FriendsListener listener);
    std::optional<FriendIds> takeOldestBatch();

    const Foundation& kit_;
    Status status_ = Status::DISCONNECTED;
    std::deque<FriendIds> inviteLists_;
    std::optional<std::vector<SocialFriend>> friends_;
    Listener loginListener_;
    Listener logoutListener_;
    Listener requestListener_;
    ShareListener shareListener_;
    InviteListener showInviteFriendsListener_;
};

}  // namespace game
