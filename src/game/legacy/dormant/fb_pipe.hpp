/// Shares and invites on the social network, for the earlier screens' coins. The game uses `FBManager`
/// instead.
#pragma once

#include "engine/core/owner.hpp"
#include "engine/device/social_network.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
class Shop;
struct Toolkit;
}  // namespace game

namespace game::legacy {

class Coins;

class FbPipe : private Owner {
public:
    /// Announces the installation.
    FbPipe(const Toolkit& kit, Shop& shop, Coins& coins);

    void connect() { login({}); }
    void disconnect();
    void destroy() { disconnect(); }

    // These two log in first if they have to.
    /// Pays if the player picks that many friends.
    void invite(int friendCount);
    void share(const std::string& text);

private:
    void login(Callback loggedIn);
    void facebookCallback(const SocialEvent& event, const Callback& loggedIn);
    void onRequest(const SocialEvent& event) const;
    void onDialog(const SocialEvent& event);
    void friendSelectionCallback(int missing);

    const Toolkit& kit_;
    Shop& shop_;
    Coins& coins_;
    std::optional<std::string> currentId_;  ///< The session's token, a secret.
};

}  // namespace game::legacy
