/*
 * The sample game network gives the local player's alias only after a login, and an error before
 * it.
 */
#include "engine/device/game_network.hpp"
#include "support/device_test.hpp"

namespace {

using SampleGameNetwork = support::DeviceTest;

TEST_F(SampleGameNetwork, KnowsThePlayerOnlyAfterALogin) {
    engine::GameNetwork& network = platform().gameNetwork;
    const auto loadPlayer = [&] {
        std::optional<engine::GameNetworkReply> reply;
        network.loadLocalPlayer(owner(), [&](const auto& answer) { reply = answer; });
        // The reply has to come with the next frame and never inside the call. If none came,
        // value() below would throw and fail the test.
        EXPECT_FALSE(reply) << "answered inside the call";
        nextFrame();
        return reply.value();
    };

    network.start(owner(), "google", {});
    EXPECT_TRUE(loadPlayer().errorCode);
    network.login(owner(), true, {});
    EXPECT_EQ(loadPlayer().alias, "Player One");
}

}  // namespace
