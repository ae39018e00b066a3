/*
 * Requests go to the local web services, and the tests check which resource file a path leads to,
 * which paths get a 404, and how prices and texts follow the country or language in the path. The
 * fixture fills the resources folder that the services read, so a test ships a file first and asks
 * for it afterwards. Scripted replies and a switched-off service are checked last, together with
 * the log of requests.
 */
#include <fmt/format.h>

#include <fstream>

#include "desktop/web/web_test.hpp"
#include "engine/core/json.hpp"

namespace desktop {
namespace {

class Services : public WebTest {
protected:
    // The content of the file is its own name, so the body of a reply tells which file was served.
    void ship(const std::string& name) {
        const auto path = folder.path() / "resources" / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << name;
    }
};

TEST_F(Services, ServeTheirOwnFilesAndNoOthers) {
    // The language in the path is matched without regard to case, so DE finds the German file.
    // Languages without a file of their own, and an empty one, get the English categories. For
    // songs the last part does not show in the file name: 2/gb leads to songs/2.json.
    const std::pair<std::string, std::string> served[] = {
        {"/catalogue/api/get_categories/fr", "stand_ins/catalogue/categories_fr.json"},
        {"/catalogue/api/get_categories/DE", "stand_ins/catalogue/categories_de.json"},
        {"/catalogue/api/get_categories/ru", "stand_ins/catalogue/categories_ru.json"},
        {"/catalogue/api/get_categories/us", "stand_ins/catalogue/categories_en.json"},
        {"/catalogue/api/get_categories/it", "stand_ins/catalogue/categories_en.json"},
        {"/catalogue/api/get_categories/", "stand_ins/catalogue/categories_en.json"},
        {"/catalogue/api/get_songs/2/gb", "stand_ins/catalogue/songs/2.json"},
        {"/catalogue/files/2/musics/a.mp3", "stand_ins/catalogue/files/2/musics/a.mp3"},
        {"/maker/files/app1.png", "stand_ins/maker/files/app1.png"},
        {"/social/avatars/3.jpg", "stand_ins/social/avatars/3.jpg"},
    };
    for (const auto& [target, file] : served) {
        ship(file);
        EXPECT_EQ(get(target).body, file);
    }

    // It lies directly in the resources folder, three levels above the folders that serve files.
    // The climbing paths below therefore point at a file that does exist, and their 404 cannot
    // come from a mere absence.
    ship("private.json");
    for (const char* target :
         {"/", "/catalogue/api/get_songs/9/gb", "/catalogue/files/2",
          "/catalogue/api/get_songs/..%2Fcategories/gb", "/catalogue/files/..%2F..%2F..%2Fprivate.json",
          "/maker/files/%2E%2E/%2E%2E/%2E%2E/private.json", "/pages/%3Cscript%3E",
          "/reporting/api/report_time/gb/1"}) {
        EXPECT_EQ(get(target).status, 404) << target;
    }
    for (const char* target : {"/pages/store", "/reporting/api/report_time/gb/1/101/12"}) {
        EXPECT_EQ(get(target).status, 200) << target;
    }
}

TEST_F(Services, PriceAndDescribeAsTheCountryAndTheLanguageThatAsk) {
    const struct {
        const char* country;
        const char* pack;
        const char* premium;
    } listings[]{
        {"GB", "£3.99", "£1.59"},
        {"US", "$4.99", "$1.99"},
        {"FR", "4,49\u00a0€", "1,79\u00a0€"},
        {"de", "4,49\u00a0€", "1,79\u00a0€"},
        {"RU", "349\u00a0₽", "149\u00a0₽"},
        {"IT", "$4.99", "$1.99"},
        {"", "$4.99", "$1.99"},
    };
    for (const auto& [country, pack, premium] : listings) {
        const auto listing =
            engine::Json::parse(get(fmt::format("/maker/analytics/api/inapp_listing/16/{}", country)).body);
        ASSERT_TRUE(listing) << country;
        const auto& items = listing->items();
        // Asserted rather than expected, because the checks below read index 7.
        ASSERT_EQ(items.size(), 8u);
        EXPECT_EQ(items[0]["id"].text(), "credits2000");
        EXPECT_EQ(items[0]["price"].text(), pack) << country;
        EXPECT_EQ(items[7]["id"].text(), "premiumPL");
        EXPECT_EQ(items[7]["price"].text(), premium) << country;
    }

    for (const auto& [language, description] : {std::pair{"fr", "Garde le rythme d’une seule main"},
                                                {"DE", "Halte den Takt mit einer Hand"},
                                                {"it", "Keep the beat with one hand"}}) {
        const auto reply = engine::Json::parse(
            get(fmt::format("/maker/analytics/api/crosspromo/16/gb/{}/1/1", language)).body);
        ASSERT_TRUE(reply);
        EXPECT_EQ(reply->operator[]("promotions").items().at(0)["appDescription"].text(), description);
    }
}

TEST_F(Services, TheLatestScriptHoldsUntilItIsUsedUp) {
    services.script("/", {.status = 500});
    // The later script wins while it lasts. It answers two requests with 503, and the third falls
    // through to the script for "/", which matches longer paths too and gives 500.
    services.script("/probe", {.status = 503, .times = 2});
    for (const int status : {503, 503, 500}) EXPECT_EQ(get("/probe/").status, status);

    services.clearScripts();
    services.setDown(true);
    // Status 0 means that no HTTP reply came at all.
    EXPECT_EQ(get("/probe/").status, 0);
    services.setDown(false);
    EXPECT_EQ(get("/probe/").status, 200);
    // Three scripted requests, one while the services were down and one after make five. The log
    // counts the unanswered one too, and clearing the scripts does not empty it.
    EXPECT_EQ(services.requests("/probe").size(), 5u);
}

}  // namespace
}  // namespace desktop
