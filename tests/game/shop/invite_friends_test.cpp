#include <gmock/gmock.h>

#include "desktop/host/machine.hpp"
#include "desktop/stand_ins/services/local_services.hpp"
#include "desktop/stand_ins/sheet_words.hpp"
#include "desktop/stand_ins/stand_in_social_network.hpp"
#include "game/app/app.hpp"
#include "game/shop/kx_invite_friends.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Name = KXInviteFriends::Event::Name;
using Reason = KXInviteFriends::Reason;

TEST(FriendSelection, SearchesLiterallyInEitherCaseAndSortsByBytes) {
    const std::vector<SocialFriend> friends{{"1", "adam"},  {"2", "Zoe"},  {"3", "Brian"},  {"4", "Anna"},
                                            {"5", "Élise"}, {"6", "Иван"}, {"7", "J. (5%)"}};
    // The expected text is the ids in order, joined. Sorting by bytes puts capitals before "adam"
    // and the accented and Cyrillic names last, hence 4372156. The marks (, % and . must find the
    // one name that contains them, not act as a pattern.
    const std::vector<std::pair<std::string, std::string>> cases{{"", "4372156"}, {"aN", "43"}, {"(", "7"},
                                                                 {"%", "7"},      {".", "7"},   {"él", "5"},
                                                                 {"иВ", "6"},     {"x", ""}};
    for (const auto& [text, expected] : cases) {
        FriendSelection selection(friends);
        selection.search(text);
        EXPECT_EQ(join(selection.selectedIds(), ""), expected) << text;
        // This holds even for "x", which finds nobody: an empty list counts as wholly selected.
        EXPECT_TRUE(selection.allSelected()) << text;
    }
}

class InviteFriends : public support::GameTest {
protected:
    desktop::StandInSocialNetwork& network() { return machine().socialNetwork(); }

    void open() {
        // Replaces any earlier overlay. Each event overwrites the reason, so the one kept belongs
        // to the last event.
        overlay_.emplace(app().kit(), app().fbPipe(), slot_, [this](const KXInviteFriends::Event& event) {
            events_.push_back(event.name);
            reason_ = event.resp;
        });
        overlay_->show([this](const auto& batch) { batchSizes_.push_back(batch.size()); });
        advance(500ms);
    }

    void openSignedIn() {
        open();
        // The button is labelled in the device's language, so its words are looked up; a fixed
        // "Sign in" would fail on the German or Russian device.
        answer(desktop::SheetWords::of(platform().device.language).signIn);
    }

    void answer(std::string_view button) {
        answerAlert(button);
        advance(500ms);
    }

    void search(std::string_view keys) {
        tapNamed("textField");
        type(keys);
    }

    // Overlays given the same slot share one place on the screen. It is declared before the
    // overlay and so destroyed after it.
    KXInviteFriends::Slot slot_;
    std::optional<KXInviteFriends> overlay_;
    std::vector<Name> events_;
    std::optional<Reason> reason_;
    std::vector<std::size_t> batchSizes_;
};

TEST_F(InviteFriends, ListsEveryoneAndInvitesThemInBatches) {
    openSignedIn();
    EXPECT_FALSE(showsNamed("spinner"));
    EXPECT_TRUE(shows("120/120"));
    EXPECT_TRUE(showsImage("row_2001.jpg"));
    EXPECT_LT(services().requests("/social/").size(), 10U) << "only the rows in view fetch a picture";

    const Point list = findNamed("tableView").bounds().centre();
    // The list is flung until the last name is in view. The limit of 30 ends the loop if that
    // never happens, and the checks below then fail.
    for (int flings = 0; flings < 30 && !shows("Zoe Vivo"); ++flings) {
        drag({list.x, list.y + 100}, {list.x, list.y - 100}, 100ms);
        advance(2s);
    }
    EXPECT_TRUE(shows("120/120")) << "scrolling ticks nothing";
    tapText("Zoe Vivo");
    EXPECT_TRUE(shows("119/120"));

    const Point button = findText("Invite").bounds().centre();
    tap(button);
    // The second tap comes before the first has taken effect and must not send twice: three
    // answers have to use up all the sheets.
    tap(button);
    advance(500ms);
    for (int batch = 0; batch < 3; ++batch) answer("Send");
    EXPECT_THAT(systemTexts(), IsEmpty());
    // 120 friends less one are 119, sent as 19, 50 and 50: the incomplete batch goes first.
    EXPECT_THAT(batchSizes_, ElementsAre(19, 50, 50));
    for (const auto& sent : network().invitations()) EXPECT_EQ(sent.to.find("2024"), std::string::npos);
    EXPECT_THAT(events_, ElementsAre(Name::StartShow, Name::EndShow, Name::StartHide, Name::EndHide));
    EXPECT_EQ(reason_, Reason::SendInviteFriends);
    EXPECT_FALSE(shows("Invite your friends"));
}

TEST_F(InviteFriends, SearchingDeselectsWhomItHides) {
    openSignedIn();
    search("CARL");
    // The search leaves five names, all still ticked, and unticks everyone it hides. With one more
    // unticked by hand, clearing the text gives 4/120, so those hidden do not come back selected.
    EXPECT_TRUE(shows("5/5"));
    EXPECT_FALSE(shows("Anna Bellwether"));

    tapNamed("2003");
    EXPECT_TRUE(shows("4/5"));
    // Four backspaces remove the four letters, and the line break ends the typing and gives the
    // keyboard back.
    type("\b\b\b\b\n");
    EXPECT_TRUE(shows("4/120"));
    EXPECT_FALSE(display().keyboardTaken());

    tapText("Select all");
    EXPECT_TRUE(shows("120/120"));
    tapNamed("sw_select_all");
    EXPECT_TRUE(shows("0/120"));
    tapNamed("2001");  // Its box was cleared with the rest, so this ticks it.
    tapText("Invite");
    advance(500ms);
    answer("Send");
    ASSERT_EQ(network().invitations().size(), 1U);
    EXPECT_EQ(network().invitations()[0].to, "2001");
}

TEST_F(InviteFriends, AnIdThatIsNoPlainNameGetsARowButNoPicture) {
    openSignedIn();
    // Drops the requests made for the first list, so that what is counted below comes from the two
    // new rows alone.
    services().forgetRequests();
    const std::string avatars = "http://services.localhost/social/avatars/";
    overlay_->updateTableViewWithFriends({{"/../escape", "Mallory", avatars + "1.jpg"},
                                          {"7", "Wilhelmina " + std::string(40, 'W'), avatars + "2.jpg"}});
    advance(500ms);
    EXPECT_TRUE(shows("Mallory"));
    EXPECT_THAT(services().targets("/social/"), ElementsAre("/social/avatars/2.jpg"));
    EXPECT_EQ(allImages("avatar_frame.png").size(), 1U);
    EXPECT_TRUE(showsPart("W..."));
}

TEST_F(InviteFriends, AFailedRequestLeavesTheSpinnerAndSendsNothing) {
    network().script().error = "Down for now";
    open();
    answer("OK");
    // Typing into a list that never arrived must not bring up a count of 0/0, and it takes the
    // keyboard, which closing has to give back.
    search("an");
    EXPECT_TRUE(showsNamed("spinner"));
    EXPECT_FALSE(showsPart("0/0"));

    tapText("Invite");
    advance(500ms);
    EXPECT_THAT(systemTexts(), IsEmpty());
    EXPECT_THAT(batchSizes_, IsEmpty());
    EXPECT_FALSE(shows("Invite your friends"));
    EXPECT_FALSE(display().keyboardTaken());
}

TEST_F(InviteFriends, OnlyOneIsOnShowAndItsSelectionSurvivesHiding) {
    openSignedIn();
    tapText("Anna Bellwether");
    // Built on the slot that is already taken, so showing it adds no second title. It has no
    // listener either.
    KXInviteFriends second(app().kit(), app().fbPipe(), slot_, {});
    second.show();
    // Searching for nothing just puts the cursor in the field; the tap in the corner must release
    // the keyboard and leave the overlay open.
    search("");
    tap(Point{2, 2});
    advance(500ms);
    EXPECT_FALSE(display().keyboardTaken());
    EXPECT_EQ(allTexts("Invite your friends").size(), 1U);

    tapImage("close_bt.png");
    advance(500ms);
    EXPECT_EQ(reason_, Reason::Close);
    // The same object is shown again, and the friend unticked before it was hidden is still
    // unticked.
    overlay_->show();
    advance(500ms);
    EXPECT_TRUE(shows("119/120"));
}

TEST_F(InviteFriends, FitsEveryDeviceAndLanguage) {
    const std::vector<std::pair<std::string, std::string>> devices{{"iphone", "de_DE"},
                                                                   {"iphone5", "ru_RU"},
                                                                   {"ipad", "fr_FR"},
                                                                   {"android", "ru_RU"},
                                                                   {"android-tall", "en_GB"}};
    for (const auto& [device, locale] : devices) {
        // The overlay was built on the app of the run that is about to end, so it has to go first.
        overlay_.reset();
        switchOff();
        setup().device = device;
        setup().locale = locale;
        openSignedIn();
        tapText("Anna Bellwether");
        const Bounds close = findImage("close_bt.png").bounds();
        EXPECT_GE(close.top, 0) << device;
        EXPECT_LE(close.right, display().width()) << device;
        EXPECT_LT(findNamed("tableView").bounds().bottom, findImage("bt_green.png").bounds().top) << device;
        double panelBottom = 0;
        // The panel is put together from several pictures of this name; the lowest edge among them
        // is the panel's own.
        for (const Image& piece : allImages("bg2.png"))
            panelBottom = std::max(panelBottom, piece.bounds().bottom);
        EXPECT_GT(panelBottom, findImage("bt_green.png").bounds().bottom + 10) << device;
        screenshot("invite_" + device);
    }
}

}  // namespace
}  // namespace game
