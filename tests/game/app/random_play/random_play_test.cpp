// For a longer or another run: PELLORA_RANDOM_SEED is the first seed, PELLORA_RANDOM_SEEDS how many follow on
// from it, and PELLORA_RANDOM_ACTIONS the length of each game. PELLORA_CONSOLE prints every action.

#include <fmt/ranges.h>

#include <cstdlib>

#include "random_player.hpp"
#include "support/playing.hpp"

namespace random_play {
namespace {

using engine::Json;

enum class Past { None, HasCoins, FarIn };

struct Game {
    std::string name;
    std::string device;
    Past past;
    int seed = 0;
    std::uint64_t dice = 0;  ///< The player's own seed, which differs between the kinds of game.
};

int setting(const char* variable, int usual) {
    const char* chosen = std::getenv(variable);
    return chosen != nullptr ? std::stoi(chosen) : usual;
}

std::vector<Game> games() {
    const std::vector<Game> kinds{
        {"NewOnApple", "iphone5", Past::None},     {"NewOnAndroid", "android-tall", Past::None},
        {"RichOnApple", "iphone", Past::HasCoins}, {"RichOnAndroid", "android", Past::HasCoins},
        {"FarInOnApple", "ipad", Past::FarIn},     {"FarInOnAndroid", "android-tall", Past::FarIn}};
    const int first = setting("PELLORA_RANDOM_SEED", 1);
    std::vector<Game> all;
    for (int seed = first; seed < first + setting("PELLORA_RANDOM_SEEDS", 2); ++seed) {
        std::uint64_t dice = static_cast<std::uint64_t>(seed) * kinds.size();
        for (const Game& kind : kinds) {
            all.push_back({fmt::format("{}_{}", kind.name, seed), kind.device, kind.past, seed, dice++});
        }
    }
    return all;
}

void PrintTo(const Game& game, std::ostream* out) {
    *out << game.name;
}

class RandomPlay : public support::Playing, public testing::WithParamInterface<Game> {
protected:
    /// Three songs from the end of the first playlist, with an interstitial and the premium offer to come.
    void comeFar() {
        Json songs = Json::object();
        for (int id = 101; id <= 109; ++id) songs.set(std::to_string(id), Json::object({{"finished", true}}));
        editProgress("1", Json::object({{"unlocked", true}, {"level", 10}, {"songsState", songs}}));
        editProfile(Json::object({{"tutorial", false}, {"credits", 70}}));
    }

    void SetUp() override {
        const Game& game = GetParam();
        setup().device = game.device;
        setup().seed = static_cast<std::uint64_t>(game.seed);
        if (game.past == Past::HasCoins) editProfile(Json::object({{"tutorial", false}, {"credits", 2000}}));
        if (game.past == Past::FarIn) comeFar();
        launch();
    }
};

TEST_P(RandomPlay, BreaksNothingAndStrandsNobody) {
    const Game& game = GetParam();
    RandomPlayer player(*this, game.dice);
    const int actions = setting("PELLORA_RANDOM_ACTIONS", 600);
    int done = 0;
    try {
        for (; done < actions; ++done) player.act();
        player.proveNotStranded();
    } catch (const std::exception& error) {
        FAIL() << fmt::format("{}\nwith PELLORA_RANDOM_SEED={}, after {} actions. The last of them:\n{}\n",
                              error.what(), game.seed, done, fmt::join(player.lastActions(), "\n"))
               << (running() ? fmt::format("On screen: {}", screenshot(game.name).string()) : "");
    }
    fmt::print("Seen: {}\n", player.seen());
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay, testing::ValuesIn(games()), testing::PrintToStringParamName());

}  // namespace
}  // namespace random_play
