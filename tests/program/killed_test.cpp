// The real program, ended without warning while it saves and downloads.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "engine/core/json.hpp"
#include "program/process.hpp"

namespace support {
namespace {

namespace fs = std::filesystem;
using engine::Json;

constexpr int signalStatusBase = 128;
constexpr int savings = 500;
/// A first run with every playlist unlocked fetches more than this.
constexpr int filesOfAFirstRun = 60;

bool isMedia(const fs::path& name) {
    return name.extension() == ".png" || name.extension() == ".jpg" || name.extension() == ".mp3";
}

bool isJsonLines(const std::string& content) {
    std::istringstream lines(content);
    for (std::string line; std::getline(lines, line);) {
        if (!Json::parse(line)) return false;
    }
    return content.ends_with('\n');
}

class Killed : public testing::Test {
protected:
    Killed() {
        const fs::path standIns = fs::path(PELLORA_PROGRAM).parent_path() / "resources/stand_ins";
        for (auto& [name, content] : readFolder(standIns)) served_.insert(std::move(content));
    }

    /// A player who owns every playlist, with nothing downloaded yet.
    void resetDocuments() const {
        fs::remove_all(documents);
        fs::create_directories(documents / "songs");
        Json progress = Json::object();
        for (const char* id : {"1", "2", "3", "4", "5", "6"}) {
            progress.set(id, Json::object({{"unlocked", true}, {"level", 2}}));
        }
        std::ofstream(documents / "songs/categories_save") << progress.dump();
        std::ofstream(documents / "quiz_profile") << Json::object({{"credits", savings}}).dump();
    }

    enum class TooLarge { Ends, Fails };

    /// `limits` are those of prlimit. The console goes nowhere, so that they meet only the saves. A write
    /// past the limit on the size of files ends the program, or only fails.
    Process launch(const std::string& limits = "", TooLarge tooLarge = TooLarge::Ends) const {
        const char* ignoring = tooLarge == TooLarge::Fails ? "trap '' XFSZ; " : "";
        return Process(
            {"sh", "-c", fmt::format(R"({}exec prlimit --core=0 {} "$@" >/dev/null)", ignoring, limits), "sh",
             PELLORA_PROGRAM, "--documents", documents},
            {"SDL_VIDEODRIVER=offscreen", "MESA_SHADER_CACHE_DISABLE=true"});
    }

    /// Waiting for the game to finish, with product `product`, as many as `count`.
    void leaveUnfinished(int count, const std::string& product) const {
        Json unfinished = Json::array();
        for (int id = 1; id <= count; ++id) {
            unfinished.push(Json::object({{"id", std::to_string(id)}, {"product", product}}));
        }
        std::ofstream(documents / ledger)
            << Json::object({{"lastId", count}, {"unfinished", unfinished}}).dump();
    }

    int fileCount() const {
        std::error_code error;
        int count = 0;
        for (fs::recursive_directory_iterator entry(documents, error); !error && entry != fs::end(entry);
             entry.increment(error)) {
            count += entry->is_directory(error) ? 0 : 1;
        }
        return count;
    }

    /// A normal run, ended once the store has finished every purchase it held.
    void runUntilTheStoreHoldsNothing() const {
        Process game = launch();
        await(game, [&] {
            const Json left = saved(ledger)["unfinished"];
            return left.isArray() && left.items().empty();
        });
        game.signal(SIGTERM);
        EXPECT_EQ(game.wait(), 0) << game.errors();
    }

    static void await(Process& game, const std::function<bool()>& condition) {
        ASSERT_TRUE(eventually([&] { return condition() || !game.running(); }));
        ASSERT_TRUE(game.running()) << game.errors();
    }

    Json saved(const std::string& name) const {
        std::ifstream file(documents / name);
        return Json::parse(std::string(std::istreambuf_iterator<char>(file), {})).value_or(Json());
    }

    bool isWhole(const std::string& name, const std::string& content) const {
        if (isMedia(name)) return served_.contains(content);
        if (name == "device_id" || name == "analytics_user") return content.size() >= 16;
        // Emptied on purpose before the service is asked.
        if (content.empty()) return name == "qzox" || name == "qincent";
        return Json::parse(content) || isJsonLines(content);
    }

    void expectEveryFileWhole() const {
        FolderContent files = readFolder(documents);
        for (const auto& [name, content] : files) {
            const bool hostsOwn = fs::path(name).filename().string().starts_with('.');
            EXPECT_TRUE(hostsOwn || isWhole(name, content)) << name << " of " << content.size() << " bytes";
        }
        const auto saved = [&](const char* name) { return Json::parse(files[name]).value_or(Json()); };
        EXPECT_EQ(saved("quiz_profile")["credits"].integer(), savings);
        EXPECT_EQ(saved("songs/categories_save")["6"]["level"].integer(), 2);
    }

    void expectTheNextRunToCarryOn() const {
        const fs::path lastPlaylist = documents / "songs/6";
        fs::remove_all(lastPlaylist);
        Process game = launch();
        await(game, [&] { return exists(lastPlaylist / "musics/preview_601.mp3"); });
        game.signal(SIGTERM);
        EXPECT_EQ(game.wait(), 0) << game.errors();
        expectEveryFileWhole();
        for (const auto& [name, content] : readFolder(documents)) {
            EXPECT_THAT(name, testing::Not(testing::HasSubstr("draft")));
        }
    }

    TemporaryFolder folder;
    const fs::path documents = folder.path() / "documents";
    const std::string ledger = "stand_in_store.json";

private:
    std::set<std::string> served_;
};

TEST_F(Killed, AtRandomMomentsEveryFileIsItsEarlierOrItsNewerSelf) {
    std::mt19937 random(static_cast<unsigned>(testing::UnitTest::GetInstance()->random_seed()));
    const auto upTo = [&](int most) { return std::uniform_int_distribution(0, most)(random); };
    for (int round = 0; round < 8; ++round) {
        resetDocuments();
        Process game = launch();
        const int files = 4 + upTo(filesOfAFirstRun - 4);
        await(game, [&] { return fileCount() >= files; });
        // Asked to end, it saves everything.
        if (round % 2 == 1) game.signal(SIGTERM);
        std::this_thread::sleep_for(std::chrono::microseconds(upTo(20000)));
        game.signal(SIGKILL);
        game.wait();
        expectEveryFileWhole();
    }
    expectTheNextRunToCarryOn();
}

// Chance seldom strikes inside a write. A limit on the size of files ends the program exactly there.
TEST_F(Killed, InTheMiddleOfAWriteNoFileIsLeftCutShort) {
    resetDocuments();
    for (const int bytes : {8, 200, 700, 2000, 4000, 12000, 100000}) {
        SCOPED_TRACE(bytes);
        Process game = launch(fmt::format("--fsize={}", bytes));
        EXPECT_EQ(game.wait(), signalStatusBase + SIGXFSZ) << game.errors();
        expectEveryFileWhole();
    }
    expectTheNextRunToCarryOn();
}

// With many payments left unfinished, the store's record is so long that a limit on the size of files ends
// the program as the store records the first as finished, right after the profile with its coins is saved.
TEST_F(Killed, BetweenCreditingAPurchaseAndFinishingItPaysItOnlyOnce) {
    constexpr int payments = 300;
    constexpr int pack = 350;
    resetDocuments();
    leaveUnfinished(payments, "cred350");

    Process killed = launch("--fsize=4096");
    EXPECT_EQ(killed.wait(), signalStatusBase + SIGXFSZ) << killed.errors();
    ASSERT_EQ(saved("quiz_profile")["credits"].integer(), savings + pack);
    ASSERT_EQ(saved(ledger)["unfinished"].items().size(), payments);

    runUntilTheStoreHoldsNothing();
    EXPECT_EQ(saved("quiz_profile")["credits"].integer(), savings + payments * pack);
}

// The store's record is too long to be written again, so that no purchase it finishes stays finished: every
// payment comes back at the next start, however many the game has credited.
TEST_F(Killed, WhileTheStoreCannotRecordThatAnyIsFinishedEachPaymentIsPaidOnce) {
    constexpr int payments = 300;
    constexpr int pack = 350;
    constexpr int creditedBeforeTheKill = 100;
    resetDocuments();
    leaveUnfinished(payments, "cred350");
    const auto packsSaved = [&] {
        return (saved("quiz_profile")["credits"].integer().value_or(0) - savings) / pack;
    };

    Process killed = launch("--fsize=4096", TooLarge::Fails);
    await(killed, [&] { return packsSaved() >= creditedBeforeTheKill; });
    killed.signal(SIGKILL);
    killed.wait();
    ASSERT_LT(packsSaved(), payments) << "the kill came after the last payment";
    ASSERT_EQ(saved(ledger)["unfinished"].items().size(), payments);

    runUntilTheStoreHoldsNothing();
    EXPECT_EQ(packsSaved(), payments);
}

}  // namespace
}  // namespace support
