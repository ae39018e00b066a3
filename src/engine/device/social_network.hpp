/// The social network. Events come from the loop, never inside a call.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/owner.hpp"

namespace engine {

struct SocialEvent {
    enum class Type { Session, Dialog, Request };
    enum class Phase { None, Login, LoginCancelled, LoginFailed, Logout };

    Type type = Type::Session;
    Phase phase = Phase::None;  ///< Of a session event.
    bool isError = false;
    /// JSON for a request, an "fbconnect://" address for a dialog, a sentence for an error.
    std::string response;
    std::string token;  ///< Of a login. A secret: never print it.
};

struct FeedPost {
    std::string link;
    std::string picture;
    std::string name;
    std::string description;
};

struct AppRequest {
    std::string appId;
    std::string title;
    std::string message;
    std::string to;  ///< Friends' ids with "," between them; with none, the player chooses.
    std::string data;
};

class SocialNetwork {
public:
    using Listener = std::function<void(const SocialEvent&)>;
    using PickListener = std::function<void(const std::vector<std::string>& friendIds)>;

    virtual ~SocialNetwork() = default;

    virtual void publishInstall(const std::string& appId) = 0;

    /// `listener` gets every event from now on, in place of the earlier one.
    virtual void login(const Owner& owner, const std::string& appId,
                       const std::vector<std::string>& permissions, Listener listener) = 0;
    virtual void logout() = 0;

    /// A graph GET.
    virtual void request(const std::string& path) = 0;

    /// The reply holds a "post_id" when the player posted.
    virtual void showFeedDialog(const FeedPost& post) = 0;
    virtual void showAppRequestsDialog(const AppRequest& request) = 0;
    /// `picked` does not run when the player cancels.
    virtual void showFriendsDialog(const Owner& owner, PickListener picked) = 0;
};

}  // namespace engine
