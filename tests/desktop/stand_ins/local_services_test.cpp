#include <fstream>

#include "desktop/web/web_test.hpp"

namespace desktop {
namespace {

class Services : public WebTest {
protected:
    void ship(const std::string& name) {
        const auto path = folder.path() / "resources" / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << name;
    }
};

TEST_F(Services, ServeTheirOwnFilesAndNoOthers) {
    const std::pair<std::string, std::string> served[] = {
        {"/catalogue/api/get_categories/fr", "stand_ins/catalogue/categories.json"},
        {"/catalogue/api/get_categories/", "stand_ins/catalogue/categories.json"},
        {"/catalogue/api/get_songs/2/gb", "stand_ins/catalogue/songs/2.json"},
        {"/catalogue/files/2/musics/a.mp3", "stand_ins/catalogue/files/2/musics/a.mp3"},
        {"/maker/files/app1.png", "stand_ins/maker/files/app1.png"},
        {"/social/avatars/3.jpg", "stand_ins/social/avatars/3.jpg"},
    };
    for (const auto& [target, file] : served) {
        ship(file);
        EXPECT_EQ(get(target).body, file);
    }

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

TEST_F(Services, TheLatestScriptHoldsUntilItIsUsedUp) {
    services.script("/", {.status = 500});
    services.script("/probe", {.status = 503, .times = 2});
    for (const int status : {503, 503, 500}) EXPECT_EQ(get("/probe/").status, status);

    services.clearScripts();
    services.setDown(true);
    EXPECT_EQ(get("/probe/").status, 0);
    services.setDown(false);
    EXPECT_EQ(get("/probe/").status, 200);
    EXPECT_EQ(services.requests("/probe").size(), 5u);
}

}  // namespace
}  // namespace desktop
