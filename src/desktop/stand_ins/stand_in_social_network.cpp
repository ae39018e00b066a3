/*
 * Keeps the session in signedIn_ and answers with events that post() sends through after() to the
 * listener given to login(). Requests and dialogs first pass refused(), which reports an error
 * unless the player is signed in and no error is scripted. The dialogs then put their question on
 * the sheet queue, or take the scripted answer without a sheet, and an accepted post or invitation
 * is recorded before its event goes out. Picked friends go to the caller's own callback instead of
 * the listener.
 */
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

constexpr auto cancelledReply = "fbconnect://success?error_code=4201&error_message=Cancelled";

std::string invitationTitle(const SheetWords& say, const std::string& ids) {
    if (ids.empty()) return std::string(say.inviteFriends);
    // Counts commas, so `a,b,c` has two and invites 3. Without the check above, an empty list
    // would count as 1 friend.
    return say.invite(static_cast<int>(std::ranges::count(ids, ',') + 1));
}

std::string quoted(const std::string& text, const SheetWords& say) {
    // fmt::runtime is needed because the pattern comes from the words and is not known when
    // compiling. The text goes in as an argument, so braces in it are not read as fields.
    return fmt::format("{}\n\n{}", fmt::format(fmt::runtime(say.quote), text), say.staysHere);
}

}  // namespace

StandInSocialNetwork::StandInSocialNetwork(engine::Scheduler& scheduler, SheetQueue& sheets)
    : Owner(scheduler), sheets_(sheets) {}

void StandInSocialNetwork::login(const engine::Owner& owner, const std::string& /*appId*/,
                                 const std::vector<std::string>& permissions, Listener listener) {
    // Dropping the old listener first keeps a second login from leaving two connected.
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
    const SheetWords& say = sheets_.words();
    ask(fmt::format(fmt::runtime(say.signInTitle), social_graph::playerName),
        fmt::format("{}\n{}", say.madeUpAccount, say.staysHere), std::string(say.signIn), answered);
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
    const SheetWords& say = sheets_.words();
    // The post is captured by copy, since the answer may come after the caller's object is gone.
    ask(fmt::format(fmt::runtime(say.shareTitle), feedPost.name), quoted(feedPost.description, say),
        std::string(say.post), [this, feedPost](bool accepted) {
            if (!accepted) return post({.type = Type::Dialog, .response = cancelledReply});
            // Pushed before the reply is built, so that the count gives the first post the id 1.
            posts_.push_back(feedPost);
            post({.type = Type::Dialog,
                  .response = fmt::format("fbconnect://success?post_id={}", posts_.size())});
        });
}

void StandInSocialNetwork::showAppRequestsDialog(const engine::AppRequest& request) {
    if (refused(Type::Dialog)) return;
    const SheetWords& say = sheets_.words();
    ask(invitationTitle(say, request.to), quoted(request.message, say), std::string(say.send),
        [this, request](bool accepted) {
            if (!accepted) return post({.type = Type::Dialog, .response = cancelledReply});
            invitations_.push_back(request);
            post({.type = Type::Dialog,
                  .response = fmt::format("fbconnect://success?request={}", invitations_.size())});
        });
}

void StandInSocialNetwork::showFriendsDialog(const engine::Owner& owner, PickListener picked) {
    if (refused(Type::Dialog)) return;
    // The delay below runs on this object rather than on `owner`, so the callback passes through
    // owner.guard() first. A count of 0 ends without calling `picked` at all.
    const auto pick = [this, picked = owner.guard(std::move(picked))](int count) {
        std::vector<std::string> ids;
        ids.reserve(static_cast<std::size_t>(count));
        for (int index = 0; index < count; ++index) ids.push_back(social_graph::friendId(index));
        if (count > 0) after({}, [picked = picked, ids]() mutable { picked(ids); });
    };
    if (script_.accept) return pick(*script_.accept ? 3 : 0);
    const SheetWords& say = sheets_.words();
    sheets_.show(*this,
                 {.tag = std::string(say.networkTag),
                  .title = std::string(say.chooseFriends),
                  .message = std::string(say.staysHere),
                  .buttons = {std::string(say.pickThree), std::string(say.pickTwo), std::string(say.cancel)},
                  .mainButton = 0,
                  .cancelButton = 2,
                  .backKeyCloses = true},
                 [pick](std::optional<int> button) {
                     // Cancel and no button at all both give 0.
                     pick(button == 0 ? 3 : button == 1 ? 2 : 0);
                 });
}

void StandInSocialNetwork::ask(std::string title, std::string message, std::string yes,
                               std::function<void(bool)> answered) {
    // With a scripted answer `answered` runs inside this call, otherwise from the sheet's
    // callback, so callers leave nothing to do after ask().
    if (script_.accept) return answered(*script_.accept);
    // The index of `yes` in `buttons` below. An empty optional never equals it, so a sheet closed
    // without a button counts as a no.
    static constexpr int yesButton = 1;
    const SheetWords& say = sheets_.words();
    sheets_.show(
        *this,
        {.tag = std::string(say.networkTag),
         .title = std::move(title),
         .message = std::move(message),
         .buttons = {std::string(say.cancel), std::move(yes)},
         .mainButton = yesButton,
         .cancelButton = 0,
         .backKeyCloses = true},
        [answered = std::move(answered)](std::optional<int> button) { answered(button == yesButton); });
}

bool StandInSocialNetwork::refused(Type type) {
    if (signedIn_ && !script_.error) return false;
    post({.type = type,
          .isError = true,
          .response = script_.error.value_or(std::string(sheets_.words().notSignedIn))});
    return true;
}

void StandInSocialNetwork::post(SocialEvent event) {
    // listener_ is read when the event runs, not when it is posted, so an event still waiting at a
    // new login() goes to the new listener.
    after({}, [this, event = std::move(event)] { listener_.emit(event); });
}

}  // namespace desktop
