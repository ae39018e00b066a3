#include <gmock/gmock.h>

#include <map>

#include "desktop/stand_ins/services/local_services.hpp"
#include "game/app/app.hpp"
#include "support/game_test.hpp"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

const std::string api = "/maker/analytics/api/";

class Maker : public support::GameTest {
protected:
    MakerService& maker() { return app().maker(); }
    IncentiveOffers& offers() { return maker().offers(); }
    Profile& profile() { return app().kit().profile; }

    void serve(const std::string& call, const std::string& body) {
        services().script(api + call, {.body = body});
    }

    /// Long enough for the offers and their icons.
    void runStartUp() {
        restart();
        advance(200ms);
    }

    std::vector<std::string> offerNames() {
        std::vector<std::string> names;
        for (const auto& offer : offers().incentiveApps()) names.push_back(offer.name);
        return names;
    }

    /// What the callback was told, if it ran.
    std::optional<bool> fetchPromotions() {
        std::optional<bool> result;
        app().briskoApi().call(owner(), maker_calls::crossPromo,
                               [&](const WebReply&, bool ok) { result = ok; });
        advance(5100ms);
        return result;
    }
};

TEST_F(Maker, EachDeviceAsksAtItsOwnAddresses) {
    const struct {
        const char* device;
        bool debug;
        std::string id;
        std::string startUpClass;
        std::string profileClass;
    } cases[] = {
        {"iphone", false, "15", "1", "1"},       {"iphone5", true, "999", "1", "1"},
        {"ipad", false, "15", "2", "1"},         {"android", false, "16", "1", "1"},
        {"android-tall", false, "16", "1", "1"}, {"amazon", false, "16", "2", "2"},
    };
    setup().locale = "fr_CA";
    setup().adjust = [](DeviceInfo& device) { device.uiLanguage = "d/"; };
    for (const auto& [device, debug, id, startUpClass, profileClass] : cases) {
        SCOPED_TRACE(device);
        setup().device = device;
        settings().debug = debug;
        services().forgetRequests();
        runStartUp();
        app().briskoApi().call(owner(), maker_calls::crossPromo);
        advance(100ms);

        const std::string who = id + "/CA/d%2F/" + platform().device.deviceId + "/" + startUpClass;
        EXPECT_THAT(services().targets(api + "inapp"), ElementsAre(api + "inapp_listing/" + id + "/CA"));
        EXPECT_THAT(services().targets(api + "check"), ElementsAre(api + "check_for_zox/" + who));
        EXPECT_THAT(services().targets(api + "rewarded"), ElementsAre(api + "rewarded_dl/" + who));
        EXPECT_THAT(services().targets(api + "crosspromo"),
                    Contains(api + "crosspromo/" + id + "/ca/fr/" + *profile().uid + "/" + profileClass));
    }
}

TEST_F(Maker, StartUpKeepsTheFirstLocaleAndTheClientFollowsTheCurrentOne) {
    setup().locale = "fr_FR";
    setup().simulator = true;
    launch();
    setup().locale = "de_AT";
    restart();

    EXPECT_EQ(maker().urlParams().country, "FR");
    EXPECT_EQ(maker().urlParams().lang, "fr");
    EXPECT_EQ(app().briskoApi().getBriskoUrl(), "16/at/de/1/1");
}

TEST_F(Maker, TheMessageOfTheDayPaysOnItsFirstButtonOnly) {
    serve("check_for_zox", R"({"messageID": 4, "messageTitle": "News", "messageContent": "A gift",
        "messageOk": "Take", "messageCancel": "Later", "messageURL": "https://news.example/",
        "messageCredits": 25})");
    launch();
    EXPECT_THAT(systemTexts(), testing::UnorderedElementsAre("News", "A gift", "Take", "Later"));
    EXPECT_FALSE(hasDocument("qzox"));
    answerAlert("Later");
    EXPECT_THAT(analyticsIds(), Contains("zox:cancel"));
    EXPECT_EQ(profile().credits(), 0);

    maker().CallZOXService();
    nextFrame();
    EXPECT_EQ(services().requests(api + "check_for_zox").size(), 1u);

    restart();
    answerAlert("Take");
    EXPECT_THAT(analyticsIds(), Contains("zox:ok"));
    EXPECT_THAT(openedUrls(), ElementsAre("https://news.example/"));
    EXPECT_EQ(readJson("quiz_profile")["credits"].integer(), 25);
}

TEST_F(Maker, AMessageAskedForTwiceShowsOnceAndAlwaysHasAButton) {
    services().script(api + "check_for_zox",
                      {.body = R"({"messageID": 1, "messageTitle": "Hi", "messageContent": "There",
        "messageCancel": "", "messageURL": 0, "messageCredits": 5})",
                       .delay = 1s});
    launch();
    maker().CallZOXService();
    advance(2s);

    EXPECT_THAT(systemTexts(), testing::UnorderedElementsAre("Hi", "There", "Ok"));
    answerAlert("Ok");
    EXPECT_THAT(systemTexts(), IsEmpty());
    EXPECT_THAT(openedUrls(), IsEmpty());
    EXPECT_EQ(profile().credits(), 5);
}

TEST(MakerRecords, AServiceCannotTakeCoins) {
    const Json reply =
        Json::parse(R"({"messageID": 1, "messageCredits": -5, "apps": [{"name": "A", "credit": "-5"}]})")
            .value();
    EXPECT_EQ(readZoxMessage(reply).value().messageCredits, 0);
    EXPECT_EQ(readIncentiveReply(reply).value().at(0).credit, std::nullopt);
}

TEST_F(Maker, RepliesOfTheWrongShapeChangeNothing) {
    for (const char* body : {"", "<html>", "7", "[[], null]", R"({"messageID": "1", "apps": "none"})"}) {
        SCOPED_TRACE(body);
        serve("", body);
        runStartUp();
        EXPECT_THAT(systemTexts(), IsEmpty());
        EXPECT_FALSE(hasDocument("qzox"));
        EXPECT_EQ(offers().current(), nullptr);
        EXPECT_EQ(maker().PriceInApp(1), "4,49€");
    }
    EXPECT_TRUE(printed("Corrupted response from Incentive webservice -_-"));
}

TEST_F(Maker, OfflineThePreviousPricesStay) {
    launch();
    EXPECT_TRUE(printed("No response from Inapp webservice :("));
    EXPECT_EQ(maker().PriceInApp(8), std::nullopt);
    const auto listing = readDocument("qbtns");

    services().setDown(true);
    runStartUp();

    EXPECT_EQ(maker().PriceInApp(8), "£1.59");
    EXPECT_EQ(readDocument("qbtns"), listing);
    EXPECT_EQ(readDocument("qzox"), "");
    EXPECT_EQ(readDocument("qincent"), "");
    for (const char* line : {"Network error 1", "Network error 3", "Network error 4"})
        EXPECT_TRUE(printed(line));
}

TEST_F(Maker, PacksArePricedByIdAndTheListByPosition) {
    services().script(api + "inapp_listing", {.body = R"([{"id": "credits10000", "price": "$9"}, 7,
        {"id": "cred2000", "price": "$2"}, {"id": "credits350"}, {"id": "credits720", "price": "$1"}])",
                                              .delay = 1s});
    std::map<int, std::string> labels;
    maker().packPrice.connect(owner(), [&](int pack, const std::string& price) { labels[pack] = price; });
    advance(2s);
    EXPECT_THAT(labels, ElementsAre(Pair(3, "$1"), Pair(5, "$9")));
    EXPECT_EQ(maker().PriceInApp(1), "4,49€");

    restart();
    EXPECT_EQ(maker().PriceInApp(2), "0,89€");
    EXPECT_EQ(maker().PriceInApp(3), "$2");
    EXPECT_EQ(maker().PriceInApp(8), std::nullopt);
}

TEST_F(Maker, AFollowedOfferIsRecordedOnceAndNeverComesBack) {
    runStartUp();
    ASSERT_EQ(offers().incentiveApps().size(), 3u);
    const IncentiveApp followed = *offers().current();
    EXPECT_TRUE(offers().follow(followed.name));
    EXPECT_FALSE(offers().follow(followed.name));
    ASSERT_TRUE(followed.filename);
    EXPECT_EQ(readJson("incent_save"), Json::array({Json::object({{"name", followed.name},
                                                                  {"link", followed.link},
                                                                  {"credit", followed.credit},
                                                                  {"icon", followed.icon},
                                                                  {"filename", followed.filename}})}));

    runStartUp();
    EXPECT_THAT(offerNames(), testing::AllOf(testing::SizeIs(2), testing::Not(Contains(followed.name))));
    while (const auto* offer = offers().current()) ASSERT_TRUE(offers().follow(offer->name));

    services().forgetRequests();
    runStartUp();
    EXPECT_EQ(offers().currentIncentive(), 0);
    for (const char* icon : {"app4", "app5", "app6"}) {
        EXPECT_THAT(services().targets(std::string("/maker/files/") + icon), IsEmpty());
    }
}

TEST_F(Maker, EachIconReachesItsOwnOfferEvenWhenTheListShifts) {
    writeDocument("incent_save", R"([5, {"name": "Old"}])");
    serve("rewarded_dl", R"({"apps": [{"name": "Old"}, "junk",
        {"name": "A", "icon": "http://services.localhost/icons/a"},
        {"name": "B", "icon": "http://services.localhost/icons/b"},
        {"name": "C", "icon": "http://services.localhost/gone", "filename": "usk"}]})");
    services().script("/icons/a", {.body = "a", .delay = 1s});
    services().script("/icons/b", {.body = "b", .delay = 1s});
    runStartUp();

    offers().follow("A");
    advance(2s);

    ASSERT_THAT(offerNames(), ElementsAre("B", "C"));
    EXPECT_EQ(offers().incentiveApps()[0].filename, "icon2.png");
    EXPECT_EQ(readDocument("icon2.png"), "b");
    EXPECT_EQ(offers().incentiveApps()[1].filename, std::nullopt);
    EXPECT_TRUE(printed("Logo arrived without its app, how sad."));
    EXPECT_TRUE(printed("Incentive logo couldn't be downloaded"));
}

TEST_F(Maker, TheLastRealListOfPromotionsOutlivesEmptyRepliesAndFailures) {
    EXPECT_EQ(fetchPromotions(), true);
    const auto list = readDocument("qpromo");
    EXPECT_EQ(readPromotions(readJson("qpromo")).value().size(), 3u);

    serve("crosspromo", "[ ]");
    EXPECT_EQ(fetchPromotions(), true);
    services().script(api + "crosspromo", {.status = 500, .body = "an error page"});
    EXPECT_EQ(fetchPromotions(), false);
    services().script(api + "crosspromo", {.hang = true});
    EXPECT_EQ(fetchPromotions(), false);
    services().script("/probe", {.fail = true});
    EXPECT_EQ(fetchPromotions(), std::nullopt);

    EXPECT_TRUE(printed("No internet for qpromo"));
    EXPECT_EQ(readDocument("qpromo"), list);
}

TEST_F(Maker, TheEarlierStripIsToldOfPromotionsWhoseIconsStayInTheDocuments) {
    serve("crosspromo", R"({"promotions": [{"appID": 12}, 3, {"appID": "/../usk"}, {"appName": "No id"}]})");
    std::vector<std::optional<FileRef>> icons;
    maker().promotionsArrived.connect(owner(), [&] {
        const auto promotions = readPromotions(readJson("qpromo")).value();
        for (const auto& promotion : promotions) icons.push_back(promotion.iconFile());
    });

    maker().CallPromoService();
    nextFrame();
    EXPECT_TRUE(printed("qpromo file does not exist: No such file or directory"));

    EXPECT_THAT(icons, ElementsAre(inDocuments("promo12.png"), std::nullopt, std::nullopt));
    maker().CallPromoService();
    EXPECT_TRUE(printed("qpromo file removed"));
}

}  // namespace
}  // namespace game
