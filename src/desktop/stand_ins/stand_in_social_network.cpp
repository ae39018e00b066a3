#include "desktop/stand_ins/stand_in_social_network.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "desktop/stand_ins/sheet_queue.hpp"
#include "desktop/stand_ins/social_graph.hpp"

namespace desktop {

using engine::SocialEvent;
using Phase = SocialEvent::Phase;
using Type = SocialEvent::Type;

namespace {

constexpr auto tag = "SAMPLE NETWORK";
constexpr auto staysHere = "Nothing leaves this computer.";
constexpr auto cancelledReply = "fbconnect://success?error_code=4201&error_message=Cancelled";

std::string invitationTitle(const std::string& ids) {
    if (ids.empty()) return "Invite your friends";
    const auto count = std::ranges::count(ids, ',') + 1;
    return fmt::format("Invite {} {}", count, count == 1 ? "friend" : "friends");
}

}  // namespace

StandInSocialNetwork::StandInSocialNetwork(engine::Scheduler& scheduler, SheetQueue& sheets)
    : Owner(scheduler), sheets_(sheets) {}

void StandInSocialNetwork::login(const engine::Owner& owner, const std::string& /*appId*/,
                                 const std::vector<std::string>& permissions, Listener listener) {
    listener_.clear();
    listener_.connect(owner, std::move(listener));
    permissions_ = permissions;
    if (script_.error) {
        return post({.phase = Phase::LoginFailed, .isError = true, .response = *script_.error});
    }

    const auto answered = [this](bool accepted) {
        signedIn_ = accepted;
        post(accepted ? SocialEvent{.phase = Phase::Login, .token = "sample-session-token"}
                      : SocialEvent{.phase = Phase::LoginCancelled});
    };
    if (signedIn_) return answered(true);
    ask(fmt::format("Continue as\n{}?", social_graph::playerName),
        fmt::format("This account is made up.\n{}", staysHere), "Sign in", answered);
}

void StandInSocialNetwork::logout() {
    signedIn_ = false;
    post({.phase = Phase::Logout});
}

void StandInSocialNetwork::request(const std::string& path) {
    requestedPaths_.push_back(path);
    if (refused(Type::Request)) return;
    const auto reply = social_graph::get(path);
    post({.type = Type::Request,
          .isError = !reply,
          .response = reply ? reply->dump() : "Unknown path " + path});
}

void StandInSocialNetwork::showFeedDialog(const engine::FeedPost& feedPost) {
    if (refused(Type::Dialog)) return;
    ask("Share " + feedPost.name, fmt::format("“{}”\n\n{}", feedPost.description, staysHere), "Post",
        [this, feedPost](bool accepted) {
            if (!accepted) return post({.type = Type::Dialog, .response = cancelledReply});
            posts_.push_back(feedPost);
            post({.type = Type::Dialog,
                  .response = fmt::format("fbconnect://success?post_id={}", posts_.size())});
        });
}

void StandInSocialNetwork::showAppRequestsDialog(const engine::AppRequest& request) {
    if (refused(Type::Dialog)) return;
    ask(invitationTitle(request.to), fmt::format("“{}”\n\n{}", request.message, staysHere), "Send",
        [this, request](bool accepted) {
            if (!accepted) return post({.type = Type::Dialog, .response = cancelledReply});
            invitations_.push_back(request);
            post({.type = Type::Dialog,
                  .response = fmt::format("fbconnect://success?request={}", invitations_.size())});
        });
}

void StandInSocialNetwork::showFriendsDialog(const engine::Owner& owner, PickListener picked) {
    if (refused(Type::Dialog)) return;
    const auto pick = [this, picked = owner.guard(std::move(picked))](int count) {
        std::vector<std::string> ids;
        ids.reserve(static_cast<std::size_t>(count));
        for (int index = 0; index < count; ++index) ids.push_back(social_graph::friendId(index));
        if (count > 0) after({}, [picked = picked, ids]() mutable { picked(ids); });
    };
    if (script_.accept) return pick(*script_.accept ? 3 : 0);
    sheets_.show(*this,
                 {.tag = tag,
                  .title = "Choose friends",
                  .message = staysHere,
                  .buttons = {"Pick 3 friends", "Pick 2 friends", "Cancel"},
                  .mainButton = 0,
                  .backKeyCloses = true},
                 [pick](std::optional<int> button) {
                     pick(button == 0 ? 3 : button == 1 ? 2 : 0);
                 });
}

void StandInSocialNetwork::ask(std::string title, std::string message, std::string yes,
                               std::function<void(bool)> answered) {
    if (script_.accept) return answered(*script_.accept);
    static constexpr int yesButton = 1;
    sheets_.show(
        *this,
        {.tag = tag,
         .title = std::move(title),
         .message = std::move(message),
         .buttons = {"Cancel", std::move(yes)},
         .mainButton = yesButton,
         .backKeyCloses = true},
        [answered = std::move(answered)](std::optional<int> button) { answered(button == yesButton); });
}

bool StandInSocialNetwork::refused(Type type) {
    if (signedIn_ && !script_.error) return false;
    post({.type = type, .isError = true, .response = script_.error.value_or("You are not signed in.")});
    return true;
}

void StandInSocialNetwork::post(SocialEvent event) {
    after({}, [this, event = std::move(event)] { listener_.emit(event); });
}

}  // namespace desktop
