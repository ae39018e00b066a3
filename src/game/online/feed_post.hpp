/// The post with which a player recommends the game.
#pragma once

#include <string>

#include "engine/device/social_network.hpp"
#include "game/foundation/config.hpp"

namespace game {

inline FeedPost feedPost(const Config& config, const std::string& storePage, const std::string& text) {
    return {.link = storePage,
            .picture = config.settings.makerSiteUrl + "/ad/adPellora.png",
            .name = config.appName,
            .description = text};
}

/// Whether the feed dialog's reply says that the player posted.
inline bool wasPosted(const SocialEvent& reply) {
    return reply.response.find("post_id") != std::string::npos;
}

}  // namespace game
