/*
 * The sample social network is driven through its login sheet, its requests and its friend picker.
 * Replies arrive a frame later as events, of which the fixture keeps only the latest, shared by
 * logins and requests.
 */
#include "desktop/stand_ins/stand_in_social_network.hpp"

#include <gmock/gmock.h>

#include <set>

#include "desktop/host/machine.hpp"
#include "engine/device/web.hpp"
#include "support/device_test.hpp"

namespace {

using Phase = engine::SocialEvent::Phase;

class SampleNetwork : public support::DeviceTest {
protected:
    desktop::StandInSocialNetwork& network() { return machine().socialNetwork(); }

    void login(std::string_view button) {
        network().login(owner(), "1", {}, [this](const auto& event) { last_ = event; });
        answerAlert(button);
        nextFrame();
    }

    engine::SocialEvent request(const std::string& path) {
        // The listener given at login hears the reply to this as well, so a login has to come
        // first. As each event replaces the last, requests must be made one at a time.
        network().request(path);
        nextFrame();
        return last_;
    }

    engine::SocialEvent last_;
};

TEST_F(SampleNetwork, AnswersOnlyAPlayerWhoIsSignedIn) {
    login("Cancel");
    EXPECT_EQ(last_.phase, Phase::LoginCancelled);
    EXPECT_TRUE(request("me").isError);

    login("Sign in");
    EXPECT_EQ(last_.phase, Phase::Login);
    EXPECT_FALSE(request("me").isError);
    // Being signed in is not enough: an unknown path still gives an error.
    EXPECT_TRUE(request("nobody").isError);

    network().logout();
    EXPECT_TRUE(request("me").isError);
}

TEST_F(SampleNetwork, FriendsAreDistinctAndTheirAvatarsAreServed) {
    login("Sign in");
    const auto reply = engine::Json::parse(request("/me/invitable_friends").response).value();
    // Sets drop duplicates, so a size of 120 means 120 different people. Avatars may be shared, so
    // their number is not checked, only that each address can be fetched.
    std::set<std::string> ids;
    std::set<std::string> names;
    std::set<std::string> avatars;
    for (const auto& person : reply["data"].items()) {
        ids.insert(person["id"].text().value());
        names.insert(person["name"].text().value());
        avatars.insert(person["picture"]["data"]["url"].text().value());
    }
    EXPECT_EQ(ids.size(), 120U);
    EXPECT_EQ(names.size(), 120U);
    for (const auto& url : avatars) EXPECT_FALSE(platform().web.requestBlocking({.url = url}).isError) << url;
}

TEST_F(SampleNetwork, ThePickerGivesTheChosenFriendsAndNothingOnCancel) {
    login("Sign in");
    std::vector<std::size_t> picks;
    for (const auto* button : {"Pick 2\u00a0friends", "Cancel", "Pick 3\u00a0friends"}) {
        network().showFriendsDialog(owner(), [&](const auto& ids) { picks.push_back(ids.size()); });
        answerAlert(button);
        nextFrame();
    }
    // Three dialogs leave two entries, because Cancel does not call back at all, not even with an
    // empty list.
    EXPECT_THAT(picks, testing::ElementsAre(2, 3));
}

}  // namespace
