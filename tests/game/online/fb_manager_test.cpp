#include "game/online/fb_manager.hpp"

#include <gmock/gmock.h>

#include "desktop/host/machine.hpp"
#include "desktop/stand_ins/stand_in_social_network.hpp"
#include "game/app/app.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Status = FBManager::Status;

class SocialClient : public support::GameTest {
protected:
    FBManager& client() { return app().fbPipe(); }
    desktop::StandInSocialNetwork& network() { return machine().socialNetwork(); }

    void answer(std::string_view button) {
        answerAlert(button);
        advance(100ms);
    }

    void requestMe() {
        client().request(owner(), "me",
                         [this](const SocialEvent& reply) { errors_.push_back(reply.isError); });
    }

    void share() {
        client().share(owner(), "Join me!", [this](bool isError) { errors_.push_back(isError); });
    }

    FBManager::FriendIds signInAndListFriends() {
        FBManager::FriendIds ids;
        client().getInvitableFriends(owner(), [&](const std::vector<SocialFriend>& friends) {
            for (const auto& person : friends) ids.push_back(person.id);
        });
        answer("Sign in");
        return ids;
    }

    void invite(const FBManager::FriendIds& ids) {
        client().inviteFriends(
            owner(), ids, [this](const auto&, const auto& batch) { batchSizes_.push_back(batch.size()); });
    }

    std::vector<bool> errors_;
    std::vector<std::size_t> batchSizes_;
};

TEST_F(SocialClient, ARequestLogsInUntilItIsConnectedAndTheTokenIsNeverPrinted) {
    settings().debug = true;
    requestMe();
    answer("Cancel");
    EXPECT_EQ(client().status(), Status::CONNECTING);
    EXPECT_TRUE(errors_.empty());

    requestMe();
    answer("Sign in");
    requestMe();
    advance(100ms);
    EXPECT_THAT(errors_, ElementsAre(false, false));
    EXPECT_THAT(network().permissions(), ElementsAre("public_profile", "user_friends", "email"));
    EXPECT_TRUE(printed("Is logged 3"));
    EXPECT_FALSE(printed("session-token"));

    client().logout(owner(), {});
    advance(100ms);
    EXPECT_EQ(client().status(), Status::DISCONNECTED);
}

TEST_F(SocialClient, AFailedLoginIsShownAndReachesTheRequest) {
    network().script().error = "Out of order";
    requestMe();
    advance(100ms);
    EXPECT_THAT(systemTexts(), testing::UnorderedElementsAre("Facebook error !", "Out of order", "OK"));
    EXPECT_THAT(errors_, ElementsAre(true));
    EXPECT_TRUE(network().requestedPaths().empty());
}

TEST_F(SocialClient, ALaterErrorRepeatsNeitherTheRequestNorTheShare) {
    signInAndListFriends();
    share();
    answer("Post");
    invite({"1"});
    network().script().error = "Out of order";
    answer("Send");
    requestMe();
    answer("OK");

    EXPECT_EQ(std::ranges::count(errors_, false), 1);
    EXPECT_THAT(network().requestedPaths(), ElementsAre("/me/invitable_friends", "/me", "me"));
    EXPECT_TRUE(systemTexts().empty());
}

TEST_F(SocialClient, AShareLinksToTheBuildsStoreAndSucceedsOnlyWhenPosted) {
    for (const auto& [device, link] :
         {std::pair("amazon", settings().playStoreUrl), std::pair("iphone", settings().appStoreUrl)}) {
        setup().device = device;
        restart();
        errors_.clear();
        signInAndListFriends();
        share();
        answer("Cancel");
        share();
        answer("Post");

        EXPECT_THAT(errors_, ElementsAre(true, false));
        EXPECT_THAT(network().posts(),
                    ElementsAre(testing::FieldsAre(link, settings().makerSiteUrl + "/ad/adPellora.png",
                                                   "Pellora", "Join me!")));
    }
}

TEST_F(SocialClient, InvitationsGoInBatchesOfFiftyWithTheLastFirst) {
    const auto ids = signInAndListFriends();
    ASSERT_EQ(ids.size(), 120U);
    invite({});
    invite(ids);
    for (int dialog = 0; dialog < 3; ++dialog) answer("Send");

    EXPECT_THAT(batchSizes_, ElementsAre(0, 20, 50, 50));
    ASSERT_EQ(network().invitations().size(), 3U);
    EXPECT_THAT(network().invitations()[0].to, testing::StartsWith(ids[100] + "," + ids[101]));
    EXPECT_THAT(network().invitations()[2].to, testing::EndsWith(ids[49]));
}

TEST_F(SocialClient, AFailedInvitationDoesNotShiftTheLaterBatches) {
    signInAndListFriends();
    app().kit().profile.sentFacebookProfile = true;
    network().script().error = "Out of order";
    invite({"1"});
    answer("OK");

    network().script().error.reset();
    invite({"2", "3"});
    answer("Send");
    EXPECT_THAT(batchSizes_, ElementsAre(2));
}

TEST_F(SocialClient, FriendsAreFetchedOnceARunAndTheProfileOnceAnInstall) {
    signInAndListFriends();
    int answers = 0;
    client().getInvitableFriends(owner(), [&](const auto&) { ++answers; });
    client().getProfile(owner(), [&] { ++answers; });
    advance(100ms);
    EXPECT_THAT(network().requestedPaths(), ElementsAre("/me/invitable_friends", "/me"));
    ASSERT_FALSE(analyticsEvents().empty());
    EXPECT_EQ(analyticsEvents().back().fields["friend_count"].integer(), 120);

    app().kit().profile.save();
    restart();
    client().getProfile(owner(), [&] { ++answers; });
    EXPECT_EQ(answers, 3);
}

TEST(SocialReplies, OnlyADialogsAddressHasParameters) {
    EXPECT_THAT(FBManager::parseParams("fbconnect://success?error_code=190&bare&next=a?b=c"),
                ElementsAre(Pair("error_code", "190"), Pair("next", "a?b=c")));
    EXPECT_TRUE(FBManager::parseParams("fbconnect://success").empty());
    EXPECT_TRUE(FBManager::parseParams("https://example.com/?a=1").empty());
}

}  // namespace
}  // namespace game
