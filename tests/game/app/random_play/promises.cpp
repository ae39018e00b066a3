/*
 * Compares what the game holds in memory with what it shows, plays and has written to disk, and
 * throws a `runtime_error` naming both sides when they differ. Coins and files must agree at once,
 * while the popup and music checks let the game run on for a limited time through `comesTrue`.
 * `Belongings` works in two steps: `of` takes a snapshot from the running game, and `checkSaved`
 * later holds the files against it, which also works once the game has stopped.
 */
#include "promises.hpp"

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "careful_player.hpp"
#include "desktop/host/machine.hpp"
#include "support/playing.hpp"

namespace random_play {
namespace {

using namespace std::chrono_literals;
using engine::Group;
using engine::Json;
using support::GameHarness;
namespace player = support::player;

constexpr std::array slotPopups{"cAlert", "inappPopup", "giftPopup", "downPopup", "premiumPopup"};
// Compared with the whole file name, in whichever folder below the documents it lies. Other files
// are passed over.
constexpr std::array jsonFiles{"quiz_profile", "quiz_profil", "categories_save", "song_categories",
                               "songs_list"};

/// The topmost of the popups that take the slot, if any of its panel or dimmer shows.
std::string popupOnScreen(GameHarness& harness) {
    // Later objects lie on top, so the last match wins. "none" has to equal the name of an empty
    // slot, or `checkPopupSlot` would fail on a bare screen.
    std::string topmost = "none";
    for (const engine::Object& object : harness.display().objects()) {
        if (std::ranges::find(slotPopups, object.name()) == slotPopups.end()) continue;
        if (std::ranges::any_of(Group(object.node()).children(), &engine::Object::shown))
            topmost = object.name();
    }
    return topmost;
}

// Channels count from 1, so the last one is `channelCount` itself.
bool anythingPlays(GameHarness& harness) {
    for (engine::Channel channel = 1; channel <= engine::Audio::channelCount; ++channel) {
        if (harness.audio().isPlaying(channel)) return true;
    }
    return false;
}

/// Nothing fades while the app is suspended.
bool comesTrue(GameHarness& harness, engine::Millis time, const std::function<bool()>& condition) {
    // Suspension ends the wait as a success, so a true result does not prove that the condition
    // held.
    return harness.advanceUntil([&] { return harness.machine().suspended() || condition(); }, time);
}

}  // namespace

void checkCoins(GameHarness& harness) {
    const int coins = player::profile(harness).credits();
    if (coins < 0) throw std::runtime_error(fmt::format("The player has {} coins", coins));
    // Every counter on screen is compared as exact text: 1000 coins must read "1000", without a
    // separator. A screen without a counter passes.
    for (const engine::Object& counter : harness.allNamed("coins_text")) {
        const std::string shown = engine::Text::from(counter).text();
        if (shown != std::to_string(coins)) {
            throw std::runtime_error(fmt::format("The top bar shows {} for {} coins", shown, coins));
        }
    }
}

void checkSavesDecode(GameHarness& harness) {
    const std::filesystem::path& documents = harness.documentsFolder();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(documents)) {
        if (std::ranges::find(jsonFiles, entry.path().filename()) == jsonFiles.end()) continue;
        const std::string name = entry.path().lexically_relative(documents);
        if (harness.readJson(name).isNull()) throw std::runtime_error(name + " does not decode");
    }
}

// Both sides are read again on each try, so a popup that is still opening or closing has one
// second to come into line with the slot.
void checkPopupSlot(GameHarness& harness) {
    const game::PopupSlot& slot = harness.app().kit().currentPopUp;
    if (comesTrue(harness, 1s, [&] { return slot.name() == popupOnScreen(harness); })) return;
    throw std::runtime_error(
        fmt::format("The slot names {}, but the screen shows {}", slot.name(), popupOnScreen(harness)));
}

// Sound is in its place in a level and while `popup_buy` shows. Anywhere else it has four seconds
// to fall silent.
void checkMusicStaysInItsPlace(GameHarness& harness) {
    const auto inPlace = [&] {
        return !anythingPlays(harness) || player::scene(harness) == game::scene_names::game ||
               harness.showsNamed("popup_buy");
    };
    if (!comesTrue(harness, 4s, inPlace))
        throw std::runtime_error("Music plays on after its screen has gone");
}

Belongings Belongings::of(GameHarness& harness) {
    const game::Profile& profile = player::profile(harness);
    Belongings belongings{.coins = profile.credits(), .premium = profile.premium};
    const game::DownloadManager& catalogue = harness.app().downloadManager();
    for (const std::string& id : catalogue.ids()) {
        const game::CategoryState& state = catalogue.findCategory(id)->state;
        // The first playlist is open without any save.
        if (!state.unlocked || (id == shippedPlaylist && state.level == 1)) continue;
        // Makes the entry even when no song is solved, so that `checkSaved` still checks that the
        // playlist was saved as unlocked.
        auto& solved = belongings.solvedSongs[id];
        for (const auto& [song, flags] : state.songsState) {
            if (flags.finished) solved.push_back(song);
        }
    }
    return belongings;
}

// Looks for losses only: songs saved as finished beyond the snapshot pass. A missing premium flag
// counts as false. A playlist with no solved songs is checked for its unlocked flag alone, as
// `all_of` holds for an empty list.
void Belongings::checkSaved(const GameHarness& harness) const {
    const Json profile = harness.readJson("quiz_profile");
    if (profile["credits"] != Json(coins) || profile["premium"].boolean().value_or(false) != premium) {
        throw std::runtime_error(
            fmt::format("{} coins and premium {} were saved as {}", coins, premium, profile.dump()));
    }
    const Json progress = harness.readJson("songs/categories_save");
    for (const auto& [id, songs] : solvedSongs) {
        const auto saved = [&entry = progress[id]](const std::string& song) {
            return entry["songsState"][song]["finished"] == Json(true);
        };
        if (progress[id]["unlocked"] != Json(true) || !std::ranges::all_of(songs, saved)) {
            throw std::runtime_error(
                fmt::format("Playlist {} with {} solved was saved as {}", id, songs, progress[id].dump()));
        }
    }
}

}  // namespace random_play
