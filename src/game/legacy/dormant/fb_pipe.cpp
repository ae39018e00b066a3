/*
 * Runs invitations and shares behind a login: without a token, the action is wrapped in a
 * callback, and `facebookCallback` runs it again once the token is there. That method also sorts
 * request and dialog events from the same listener. An invitation is paid here directly, while a
 * posted share is paid through the shop's free offers, which call back with the amount.
 */
#include "game/legacy/dormant/fb_pipe.hpp"

#include "game/foundation/json_fields.hpp"
#include "game/legacy/coins.hpp"
#include "game/online/feed_post.hpp"
#include "game/shop/shop.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game::legacy {
namespace {

constexpr int inviteReward = 10;

// The Amazon flag is tested first, so it wins whatever `apple` says.
const std::string& storePage(const Config& config) {
    if (config.amazon) return config.settings.amazonStoreUrl;
    return config.apple ? config.settings.appStoreUrl : config.settings.playStoreUrl;
}

}  // namespace

FbPipe::FbPipe(const Toolkit& kit, Shop& shop, Coins& coins)
    : Owner(kit.scheduler), kit_(kit), shop_(shop), coins_(coins) {
    kit_.socialNetwork.publishInstall(kit_.config.settings.socialAppId);
}

void FbPipe::disconnect() {
    kit_.socialNetwork.logout();
}

void FbPipe::invite(int friendCount) {
    // The second call finds `currentId_` set and goes on to the dialog.
    if (!currentId_) return login([this, friendCount] { invite(friendCount); });
    kit_.socialNetwork.showFriendsDialog(*this, [this, friendCount](const std::vector<std::string>& picked) {
        // Passes on the shortfall: 5 wanted and 3 picked gives 2, while 6 picked gives -1, which
        // counts as enough. The cast keeps the subtraction signed.
        friendSelectionCallback(friendCount - static_cast<int>(picked.size()));
    });
}

void FbPipe::share(const std::string& text) {
    // The lambda keeps its own copy of the text, because the caller's string may be gone when the
    // login ends.
    if (!currentId_) return login([this, text] { share(text); });
    kit_.socialNetwork.showFeedDialog(feedPost(kit_.config, storePage(kit_.config), text));
}

void FbPipe::login(Callback loggedIn) {
    kit_.socialNetwork.login(*this, kit_.config.settings.socialAppId, {"publish_stream"},
                             [this, loggedIn = std::move(loggedIn)](const SocialEvent& event) {
                                 facebookCallback(event, loggedIn);
                             });
}

void FbPipe::facebookCallback(const SocialEvent& event, const Callback& loggedIn) {
    if (event.type == SocialEvent::Type::Request) return onRequest(event);
    if (event.type == SocialEvent::Type::Dialog) return onDialog(event);

    if (event.phase == SocialEvent::Phase::Login) {
        // The token has to be stored before the callback runs, or `invite` and `share` would ask
        // for another login.
        currentId_ = event.token;
        if (loggedIn) loggedIn();
    } else if (event.phase == SocialEvent::Phase::LoginCancelled ||
               event.phase == SocialEvent::Phase::LoginFailed) {
        shop_.giftPopup().disappear();
    }
}

void FbPipe::onRequest(const SocialEvent& event) const {
    kit_.log.print(event.response);
    if (event.isError) return;
    // The reply comes from outside, so a name that is missing or no text is printed as an empty
    // line.
    const Json reply = parseOrNull(event.response);
    for (const Json& entry : reply["data"].items()) kit_.log.print(entry["name"].text().value_or(""));
}

void FbPipe::onDialog(const SocialEvent& event) {
    kit_.log.print("dialog" + event.response);
    if (wasPosted(event)) {
        shop_.freeOffers().FbCallback2([this](int amount) { coins_.AddCredits(amount); });
    } else {
        kit_.cAlert.pop(kit_.words.getText("failed_share"));
    }
}

// The reward is the same 10 coins however many friends were asked for. A shortfall pays nothing,
// and its size goes into the message.
void FbPipe::friendSelectionCallback(int missing) {
    if (missing <= 0) {
        coins_.AddCredits(inviteReward);
    } else {
        kit_.cAlert.pop(fillPlaceholder(kit_.words.getText("failed_invite"), missing));
    }
}

}  // namespace game::legacy
