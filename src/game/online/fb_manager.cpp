/*
 * Passes one stream of social-network events on to the listeners of whoever asked. `login`
 * registers `onEvent`, which sorts each event into error, dialog, request, login or logout and
 * calls the listener in the matching slot. `request` sends at once while `status_` is CONNECTED;
 * otherwise it logs in first and sends from the login's callback. The friend list and the profile
 * are both fetched this way. Invitations go out in batches that wait in `inviteLists_`, first in,
 * first out, until their dialogs answer. A caller's listener is tied to its `owner` before it is
 * stored.
 */
#include "game/online/fb_manager.hpp"

#include <algorithm>
#include <utility>

#include "game/foundation/foundation.hpp"
#include "game/foundation/json_fields.hpp"
#include "game/foundation/table_helpers.hpp"
#include "game/online/feed_post.hpp"

namespace game {

namespace {

constexpr const char* tag = "FB";
constexpr const char* invitableFriendsPath = "/me/invitable_friends";
constexpr std::size_t maxBatchSize = 50;

/// No listener stays no listener.
template <typename Listener>
Listener owned(const Owner& owner, Listener listener) {
    // Guarding an empty listener would yield one that is not empty, and the tests for a missing
    // listener would then pass it.
    return listener ? Listener(owner.guard(std::move(listener))) : Listener();
}

/// Takes a copy, because a listener may put another in its own slot.
template <typename Listener, typename... Arguments>
void notify(Listener listener, const Arguments&... arguments) {
    if (listener) listener(arguments...);
}

std::vector<SocialFriend> friendsIn(const Json& reply) {
    std::vector<SocialFriend> friends;
    for (const Json& entry : reply["data"].items()) {
        friends.push_back({.id = textOf(entry["id"]),
                           .name = entry["name"].text().value_or(""),
                           .pictureUrl = entry["picture"]["data"]["url"].text().value_or("")});
    }
    return friends;
}

std::vector<FBManager::FriendIds> batchesOf(const FBManager::FriendIds& ids) {
    std::vector<FBManager::FriendIds> batches;
    for (const auto& id : ids) {
        // The test for empty must come first, because `back` needs an element. 120 ids give
        // batches of 50, 50 and 20; no ids give no batch.
        if (batches.empty() || batches.back().size() == maxBatchSize) batches.emplace_back();
        batches.back().push_back(id);
    }
    return batches;
}

}  // namespace

FBManager::FBManager(const Foundation& kit) : Owner(kit.scheduler), kit_(kit) {}

bool FBManager::login(const Owner& owner, Listener listener) {
    // Without a listener no login starts. True means only that one was started; its outcome comes
    // through `onEvent`.
    if (!listener) return false;
    loginListener_ = owned(owner, std::move(listener));
    status_ = Status::CONNECTING;
    kit_.socialNetwork.login(*this, kit_.config.settings.socialAppId,
                             {"public_profile", "user_friends", "email"},
                             [this](const SocialEvent& event) { onEvent(event); });
    return true;
}

void FBManager::logout(const Owner& owner, Listener listener) {
    logoutListener_ = owned(owner, std::move(listener));
    status_ = Status::DISCONNECTING;
    kit_.socialNetwork.logout();
}

bool FBManager::request(const Owner& owner, const std::string& path, Listener listener) {
    kit_.log(tag, "Request: " + path);
    // Tied to the caller here, once for both paths below, so the login can belong to the manager,
    // whose members its callback uses.
    listener = owned(owner, std::move(listener));
    if (status_ == Status::CONNECTED) {
        kit_.log(tag, fmt::format("Is logged {}", static_cast<int>(status_)));
        send(path, listener);
        return true;
    }
    kit_.log(tag, "Login first");
    return login(*this, [this, path, listener](const SocialEvent& event) {
        kit_.log(tag, "Login callback");
        if (!event.isError) return send(path, listener);
        kit_.log(tag, "Login error :(", LogLevel::Warning);
        notify(listener, event);
    });
}

void FBManager::share(const Owner& owner, const std::string& text, ShareListener listener) {
    // A feed reply looks like an invitation reply to `onDialog`. If a batch were still queued, the
    // earlier invite listener would be called with it.
    showInviteFriendsListener_ = {};
    shareListener_ = owned(owner, std::move(listener));
    const Settings& settings = kit_.config.settings;
    const auto& storePage = kit_.config.android ? settings.playStoreUrl : settings.appStoreUrl;
    kit_.socialNetwork.showFeedDialog(feedPost(kit_.config, storePage, text));
}

bool FBManager::getInvitableFriends(const Owner& owner, FriendsListener listener) {
    if (!listener) {
        kit_.log(tag, "wtf");
        return false;
    }
    // The cached answer is given within this call, so the listener needs no guard; the one kept
    // for a later reply does.
    if (friends_) {
        listener(*friends_);
    } else {
        fetchFriends(owned(owner, std::move(listener)));
    }
    return true;
}

bool FBManager::inviteFriends(const Owner& owner, const FriendIds& ids, InviteListener listener) {
    if (ids.empty()) {
        notify(listener, std::nullopt, ids);
        return false;
    }
    showInviteFriendsListener_ = owned(owner, std::move(listener));
    const std::string text = kit_.words.getText("fb_invite");
    // Replies carry no batch, so they are matched by order: the batch queued first belongs to the
    // first reply. With 120 ids, the batch of 20 is queued and shown first, then the two of 50.
    for (const FriendIds& batch : reverse(batchesOf(ids))) {
        inviteLists_.push_back(batch);
        kit_.socialNetwork.showAppRequestsDialog(
            {.title = text, .message = text, .to = join(batch, ","), .data = "invite_friends"});
    }
    getProfile(*this, {});
    return true;
}

void FBManager::getProfile(const Owner& owner, Callback listener) {
    kit_.log("FBMANAGEr", fmt::format("Get profile {}", kit_.profile.sentFacebookProfile));
    if (kit_.profile.sentFacebookProfile) return notify(listener);
    // The request belongs to the manager, so the profile is still recorded if the caller goes
    // away; only `listener` is tied to `owner`.
    request(*this, "/me", [this, listener = owned(owner, std::move(listener))](const SocialEvent& reply) {
        if (reply.isError) return;
        kit_.log(tag, "Profile: " + reply.response);
        // The friend count is 0 as long as no friend list has been fetched.
        kit_.profile.setFbProfile(SocialProfile::fromJson(parseOrNull(reply.response)),
                                  friends_ ? static_cast<int>(friends_->size()) : 0);
        notify(listener);
    });
}

std::map<std::string, std::string> FBManager::parseParams(std::string_view address) {
    std::map<std::string, std::string> params;
    const auto query = address.find('?');
    if (address.find("fbconnect://") == address.npos || query == address.npos) return params;
    for (const std::string& pair : split(address.substr(query + 1), "&")) {
        // Splits at the first '=' only: "a=1&b=x=y&c" gives a as "1" and b as "x=y", and drops c.
        // A repeated key keeps its last value, and nothing is percent-decoded.
        const auto equals = pair.find('=');
        if (equals != pair.npos) params[pair.substr(0, equals)] = pair.substr(equals + 1);
    }
    return params;
}

void FBManager::requestFriends() {
    // Even without a listener the reply fills `friends_`, so a later `getInvitableFriends` can
    // answer at once.
    fetchFriends({});
}

void FBManager::requestInvitableFriends() {
    kit_.socialNetwork.request(invitableFriendsPath);
}

void FBManager::showInviteFriendsDialog(const Owner& owner, InviteListener listener) {
    showInviteFriendsListener_ = owned(owner, std::move(listener));
    kit_.socialNetwork.showAppRequestsDialog(
        {.appId = kit_.config.settings.socialAppId, .message = "Invite Friends"});
}

void FBManager::onEvent(const SocialEvent& event) {
    // Tested before the type, so a failed graph request also ends in `onError` and reaches the
    // login listener, not `requestListener_`.
    if (event.isError) {
        onError(event);
    } else if (event.type == SocialEvent::Type::Dialog) {
        onDialog(event);
    } else if (event.type == SocialEvent::Type::Request) {
        kit_.log(tag, "callback request");
        notify(requestListener_, event);
    } else if (event.phase == SocialEvent::Phase::Login) {
        status_ = Status::CONNECTED;
        kit_.log(tag, "Connected");
        notify(loginListener_, event);
    } else if (event.phase == SocialEvent::Phase::Logout) {
        status_ = Status::DISCONNECTED;
        notify(logoutListener_, event);
    }
}

void FBManager::onError(const SocialEvent& event) {
    // Left in the queue, a failed dialog's batch would be reported as the next dialog's.
    if (event.type == SocialEvent::Type::Dialog) takeOldestBatch();
    kit_.dialogs.showAlert({"Facebook error !", event.response, {"OK"}});
    notify(loginListener_, event);
}

void FBManager::onDialog(const SocialEvent& event) {
    kit_.log(tag, "Resp: " + Json(event.response).dump());
    // With no batch queued, as after a plain feed dialog, the invite listener is not called.
    if (const auto batch = takeOldestBatch()) notify(showInviteFriendsListener_, event, *batch);
    notify(shareListener_, !wasPosted(event));
}

void FBManager::send(const std::string& path, const Listener& listener) {
    if (path.empty() || !listener) return;
    kit_.log(tag, "Request " + path);
    // Stored before the request goes out, so that even an immediate reply finds it. It replaces
    // the listener of a request still under way.
    requestListener_ = listener;
    kit_.socialNetwork.request(path);
}

void FBManager::fetchFriends(FriendsListener listener) {
    request(*this, invitableFriendsPath, [this, listener = std::move(listener)](const SocialEvent& reply) {
        if (reply.isError) return;
        friends_ = friendsIn(parseOrNull(reply.response));
        notify(listener, *friends_);
    });
}

std::optional<FBManager::FriendIds> FBManager::takeOldestBatch() {
    if (inviteLists_.empty()) return std::nullopt;
    // Moved out first, because `pop_front` destroys the element.
    FriendIds batch = std::move(inviteLists_.front());
    inviteLists_.pop_front();
    return batch;
}

}  // namespace game
