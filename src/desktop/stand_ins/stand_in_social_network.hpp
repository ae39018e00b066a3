/// A social network that lives on this machine: sign-in, feed and invitation sheets over invented friends.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/device/social_network.hpp"

namespace desktop {

class SheetQueue;

class StandInSocialNetwork : public engine::SocialNetwork, engine::Owner {
public:
    /// How a test makes the network behave.
    struct Script {
        std::optional<bool> accept;        ///< The player's answer to every sheet, which is then not shown.
        std::optional<std::string> error;  ///< Every login, request and dialog fails with this response.
    };

    StandInSocialNetwork(engine::Scheduler& scheduler, SheetQueue& sheets);

    void publishInstall(const std::string& /*appId*/) override { installPublished_ = true; }
    void login(const engine::Owner& owner, const std::string& appId,
               const std::vector<std::string>& permissions, Listener listener) override;
    void logout() override;
    void request(const std::string& path) override;
    void showFeedDialog(const engine::FeedPost& feedPost) override;
    void showAppRequestsDialog(const engine::AppRequest& request) override;
    void showFriendsDialog(const engine::Owner& owner, PickListener picked) override;

    Script& script() { return script_; }
    bool installPublished() const { return installPublished_; }
    bool signedIn() const { return signedIn_; }
    const std::vector<std::string>& permissions() const { return permissions_; }
    const std::vector<std::string>& requestedPaths() const { return requestedPaths_; }
    /// What the player agreed to send.
    const std::vector<engine::FeedPost>& posts() const { return posts_; }
    const std::vector<engine::AppRequest>& invitations() const { return invitations_; }

private:
    void ask(std::string title, std::string message, std::string yes, std::function<void(bool)> answered);
    /// Reports the error when a request or a dialog cannot go ahead.
    bool refused(engine::SocialEvent::Type type);
    void post(engine::SocialEvent event);

    SheetQueue& sheets_;
    Script script_;
    engine::Signal<const engine::SocialEvent&> listener_;
    bool installPublished_ = false;
    bool signedIn_ = false;
    std::vector<std::string> permissions_;
    std::vector<std::string> requestedPaths_;
    std::vector<engine::FeedPost> posts_;
    std::vector<engine::AppRequest> invitations_;
};

}  // namespace desktop
