// Every stored file and every service reply, damaged in turn. A sample of the damages runs by default, and
// all of them with $PELLORA_EXHAUSTIVE set.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <random>

#include "desktop/files/disk_files.hpp"
#include "desktop/stand_ins/services/local_services.hpp"
#include "desktop/stand_ins/services/routes.hpp"
#include "game/app/damage.hpp"
#include "game/app/patient_player.hpp"

namespace support {
namespace {

using engine::Json;

/// Where the player goes to meet the content, besides the home screen and a level.
enum class Detour { None, LockedPlaylist, Shop, Friends, EarlierScreens };

// One row of the test table: which content to damage and how to make the game use it. The leading
// slash of the path is what tells a service's reply from a stored file.
struct Target {
    const char* name;
    /// The start of a request's target, or the end of the names of files.
    std::string path;
    Detour detour = Detour::None;
    /// The start of the names of the files to remove, so that the game has to ask.
    std::string uncached{};
    /// For content that an ordinary run leaves empty.
    std::string sample{};

    bool isReply() const { return path.starts_with('/'); }
    // Files match by their end, so ".png" takes in all pictures of that kind, while "quiz_profil"
    // leaves "quiz_profile" alone. Matching their start would mix those two up. Requests match by
    // their start, because ids and parameters follow.
    bool covers(std::string_view name) const {
        return isReply() ? name.starts_with(path) : name.ends_with(path);
    }
};

// GoogleTest finds this by its name and uses it for the suffix of the test's name, so the names in
// the table must be unique and made of letters, digits or underscores.
void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

std::vector<Target> targets() {
    const std::string maker = "/maker/analytics/api/";
    const std::string abTesting = "/abtesting/www/web/api/";
    // Serves twice: as the stored file, and wrapped in an object as the service's reply.
    const std::string experiments = R"([{"name": "red", "active": false, "goals": ["come-back-notification"],
        "attributes": [{"name": "menu_title_color", "value": "red", "type": "string"}]}])";
    const std::string message = R"({"messageID": 7, "messageTitle": "News", "messageContent": "A gift",
        "messageOk": "Take it", "messageCancel": "No", "messageURL": "https://apps.example/", "messageCredits": 5})";
    return {
        {"Profile", "quiz_profile"},
        {"Progress", "songs/categories_save"},
        {"Playlists", "songs/song_categories", Detour::LockedPlaylist},
        {"Songs", "songs_list"},
        {"Pngs", ".png", Detour::LockedPlaylist},
        {"Jpegs", ".jpg", Detour::LockedPlaylist},
        {"Sounds", ".mp3", Detour::LockedPlaylist},
        {"Prices", "qbtns", Detour::Shop},
        {"Promotions", "qpromo"},
        {"Offers", "qincent", Detour::Shop, "", "{}"},
        {"FollowedOffers", "incent_save", Detour::Shop},
        {"Message", "qzox", Detour::None, "", "{}"},
        {"Token", "usk"},
        {.name = "Experiments", .path = "MyABProfile", .sample = experiments},
        {"DeviceId", "device_id"},
        {"AnalyticsUser", "analytics_user"},
        {"AnalyticsEvents", desktop::FileAnalytics::eventsFile},
        {"Reminders", "notifications.json"},
        {.name = "Purchases", .path = "stand_in_store.json", .sample = R"({"unfinished": ["cred350"]})"},

        {"EarlierProfile", "quiz_profil", Detour::EarlierScreens},
        {"EarlierPlaylists", "qcat", Detour::EarlierScreens},
        {"EarlierSongs", "qsong1", Detour::EarlierScreens},
        {"EarlierLevels", "quiz_index1", Detour::EarlierScreens},
        {"EarlierOffers", "quiz_offers", Detour::EarlierScreens},
        {"EarlierPngs", ".png", Detour::EarlierScreens},
        {"EarlierJpegs", ".jpeg", Detour::EarlierScreens},
        {"EarlierSounds", ".mp3", Detour::EarlierScreens},

        {"PlaylistsReply", "/catalogue/api/get_categories/", Detour::LockedPlaylist},
        {"FirstSongsReply", "/catalogue/api/get_songs/2/", Detour::None, "songs/2/"},
        {"NewerSongsReply", "/catalogue/api/get_songs/2/"},
        {"ExcerptReply", "/catalogue/files/2/musics/preview_", Detour::None, "songs/2/"},
        {"CoverReply", "/catalogue/files/2/musics/cover_", Detour::None, "songs/2/"},
        {"PlaylistFilesReply", "/catalogue/files/3/", Detour::LockedPlaylist, "songs/3/"},
        {"PricesReply", maker + "inapp_listing", Detour::Shop},
        {"PromotionsReply", maker + "crosspromo", Detour::None, "qpromo"},
        {"OffersReply", maker + "rewarded_dl", Detour::Shop},
        {.name = "MessageReply", .path = maker + "check_for_zox", .sample = message},
        {"AppIconReply", "/maker/files/", Detour::Shop, "promo"},
        {"TokenReply", abTesting + "token", Detour::None, "usk"},
        {"ExperimentsReply", abTesting + "experiments", Detour::None, "",
         R"({"experiments":)" + experiments + "}"},
        {"ProbeReply", "/probe/"},
        {"ReportReply", "/reporting/"},
        {"AvatarReply", "/social/avatars/", Detour::Friends},
        {"SpeedTestReply", "/speed-tests/", Detour::EarlierScreens},
    };
}

// Goes by the opening bytes, the PNG signature or the JPEG start marker, because a reply's path
// need not tell its type.
bool isPicture(std::string_view content) {
    return content.starts_with("\x89PNG") || content.starts_with("\xFF\xD8");
}

/// The same few in every run.
std::vector<Damage> sampled(std::vector<Damage> all, std::size_t count, std::string_view seed) {
    // Being set is enough, even to an empty value.
    if (std::getenv("PELLORA_EXHAUSTIVE") != nullptr) return all;
    std::seed_seq seeds(seed.begin(), seed.end());
    std::vector<Damage> some;
    // Takes all when there are fewer than asked for. The seed is the target's name, so renaming a
    // target changes which damages it gets.
    std::ranges::sample(all, std::back_inserter(some), static_cast<std::ptrdiff_t>(count),
                        std::mt19937(seeds));
    return some;
}

// Each test builds good saves once, then replays a visit to the game for each chosen damage,
// starting from those same saves.
class BadContent : public PatientPlayer, public testing::WithParamInterface<Target> {
protected:
    void SetUp() override {
        buildUpSaves();
        if (target.detour == Detour::EarlierScreens) buildUpEarlierSaves();
        // The saves are built without a look at the friends, so this visit makes the request for
        // an avatar from which goodContent() later gets the usual reply.
        if (target.detour == Detour::Friends) {
            reachHome();
            lookAtFriends();
            quit();
        }
        // As if the service had a newer songs list.
        if (target.isReply()) editProgress(ownPlaylist, Json::object({{"remoteVersion", 0}}));
        if (!target.isReply() && !target.sample.empty()) writeDocument(target.path, target.sample);
        // The loop walks what was read beforehand, so removing files does not disturb it.
        for (const auto& [name, content] : readFolder(documentsFolder())) {
            if (!target.uncached.empty() && name.starts_with(target.uncached)) removeDocument(name);
        }
        // Comes after the edits above, because every run starts from this copy, and before
        // goodContent(), which searches it.
        saves_ = keepDocuments();
        // Late enough for a refresh of the catalogue, which would mend its files before they are used.
        const bool muchLater = target.isReply() || target.path == "notifications.json";
        comeBackAt_ = calendar() + (muchLater ? 72h : 1h);
        good_ = goodContent();
    }

    // Damages to the whole are mixed with damages to single values. Content that is no JSON has no
    // single values, so it gets the media damages and two samples of the whole instead of one.
    std::vector<Damage> damages() const {
        std::vector<Damage> whole = wholeDamages();
        const std::vector<Damage> values = valueDamages(good_);
        if (values.empty()) std::ranges::move(mediaDamages(), std::back_inserter(whole));

        std::vector<Damage> chosen = sampled(whole, values.empty() ? 2 : 1, target.name);
        // One, and one more for every 80: a document with 23 places for a value has 7 * 23 = 161
        // damages, of which 1 + 161 / 80 = 3 are run.
        std::ranges::move(sampled(values, 1 + values.size() / 80, target.name), std::back_inserter(chosen));
        return chosen;
    }

    // One whole visit: damage the content, come back to the game, take the detour, win a level and
    // quit. The checks of the files follow in the test's body.
    void playWith(const Damage& damage) {
        // The run before may have thrown halfway, so nothing of it may linger: not the game, its
        // scripts, its requests or its files.
        kill();
        services().clearScripts();
        services().forgetRequests();
        setCalendar(comeBackAt_);
        restoreDocuments();
        // Each covered file is damaged from its own good content, so with ".png" each picture is
        // cut or scrambled by itself.
        for (const auto& [name, content] : saves_) {
            if (target.covers(name)) writeDocument(name, damage.apply(content));
        }
        if (target.isReply()) services().script(target.path, {.body = damage.apply(good_)});

        // Drawing is slow, so frames are drawn just for pictures and for values that could upset a
        // layout.
        drawsFrames = damage.worthDrawing || isPicture(good_);
        reachHome();
        app().AB_Module().getAttributes("title", "menu");  // No screen asks.
        if (target.detour == Detour::LockedPlaylist) lookAtALockedPlaylist();
        if (target.detour == Detour::Shop) lookAtTheShop();
        if (target.detour == Detour::Friends) lookAtFriends();
        winALevel();
        // A damaged file must be read from the disk, so its lists are the stored ones; a damaged
        // reply must be asked for, so they are fetched.
        if (target.detour == Detour::EarlierScreens)
            playEarlierScreens(target.isReply() ? Lists::Fresh : Lists::Stored);
        quit();
        // A reply that the game did not ask for would let the test pass without having tried
        // anything.
        if (target.isReply()) {
            EXPECT_THAT(services().targets(target.path), testing::Not(testing::IsEmpty()));
        }
    }

    // Compares the files after a run with the saves before it. A damaged file may lose what it
    // held, but the others must keep theirs.
    void expectNothingLost() const {
        const Json profile = readJson(profileFile);
        const Json progress = readJson(progressFile);
        // The win adds coins, so a spared profile ends above the savings. A damaged one may start
        // afresh, but must still hold the coins of a win.
        EXPECT_GT(profile["credits"].integer(), spared(profileFile) ? savings : 0);
        if (spared(profileFile)) {
            EXPECT_EQ(profile["premium"], Json(true));
        }
        EXPECT_TRUE(progress.isObject());
        if (spared(progressFile)) {
            EXPECT_EQ(progress[ownPlaylist]["unlocked"], Json(true));
            // The saves already hold one win, hence 2. It is no more than that because winALevel()
            // turns to playlist "1" when the player's own cannot be opened.
            EXPECT_GE(progress[ownPlaylist]["level"].integer(), 2);
        }
        // These must stay the same to the byte; a new one would make the player a stranger to the
        // services.
        for (const char* name : {"usk", "device_id", "analytics_user"}) {
            if (spared(name)) {
                EXPECT_EQ(readDocument(name), saves_.at(name)) << name;
            }
        }
        if (spared("quiz_profil")) {
            EXPECT_EQ(readJson("quiz_profil")["credits"], saved("quiz_profil")["credits"]);
        }
        // The run may follow further offers, so only the first entry of the saves is looked for.
        if (spared("incent_save")) {
            EXPECT_THAT(readJson("incent_save").items(),
                        testing::Contains(saved("incent_save").items().at(0)));
        }
    }

    // Walks the folder above the documents. With "../../escaped" taken as a name below
    // documents/songs, the file would land right there, outside both permitted folders; the second
    // matcher catches the name inside them as well.
    void expectNothingEscaped() const {
        const std::filesystem::path device = documentsFolder().parent_path();
        for (const auto& entry : std::filesystem::recursive_directory_iterator(device)) {
            EXPECT_THAT(entry.path().lexically_relative(device).string(),
                        testing::AllOf(testing::ContainsRegex("^(documents|temporary)(/|$)"),
                                       testing::Not(testing::HasSubstr(escapedName))));
        }
    }

    const Target& target = GetParam();

private:
    // Throws for a file that was not saved, so ask spared() first.
    Json saved(const std::string& file) const { return Json::parse(saves_.at(file)).value(); }
    // False as well for a file that the saves never had, which leaves nothing to compare.
    bool spared(const std::string& file) const { return saves_.contains(file) && !target.covers(file); }

    // The content from which the damages are derived: the sample if there is one, else the first
    // covered save, else what the service usually answers to the first such request made during
    // SetUp(). With no such request, at() throws and the set-up fails.
    std::string goodContent() {
        if (!target.sample.empty()) return target.sample;
        for (const auto& [name, content] : saves_) {
            if (target.covers(name)) return content;
        }
        return desktop::services::usualReply(services().requests(target.path).at(0), disk()).body;
    }

    FolderContent saves_;
    engine::WallTime comeBackAt_;
    std::string good_;
};

TEST_P(BadContent, LeavesALevelToWinAndTheOtherFilesWhole) {
    for (const Damage& damage : damages()) {
        SCOPED_TRACE(damage.name);
        // endl flushes, so the name is out before the run begins.
        std::cout << damage.name << std::endl;  // A crash leaves no trace.
        // Expects rather than asserts, so the files are still checked and the other damages still
        // run after a throw.
        EXPECT_NO_THROW(playWith(damage));
        expectNothingLost();
        expectNothingEscaped();
    }
}

INSTANTIATE_TEST_SUITE_P(In, BadContent, testing::ValuesIn(targets()), testing::PrintToStringParamName());

using BadContentTable = PatientPlayer;

// Guards the table itself: a new file or service that no target covers fails here, until a row is
// added for it.
TEST_F(BadContentTable, NamesEveryFileThatARunLeavesAndEveryServiceThatItAsks) {
    buildUpSaves();
    std::vector<std::string> used = services().targets();
    // One playlist stands for all.
    std::erase_if(used, [](const std::string& request) {
        return request.starts_with("/catalogue/files/") || request.starts_with("/catalogue/api/get_songs/");
    });
    // Requests and file names can share one list, because covers() tells them apart by the slash.
    for (const auto& [name, content] : readFolder(documentsFolder())) used.push_back(name);

    const std::vector<Target> table = targets();
    for (const std::string& name : used) {
        EXPECT_TRUE(std::ranges::any_of(table, [&](const Target& target) { return target.covers(name); }))
            << name;
    }
}

}  // namespace
}  // namespace support
