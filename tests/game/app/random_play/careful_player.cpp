/*
 * Steers the game towards a win by looking afresh at it on each move and making at most one tap.
 * `move` settles what blocks everything else first (suspension, then sheets, then popups), and
 * after that hands over to the step for the current scene. From the popup check on, it works from
 * `reach_`, the list of reachable objects taken once per move. `tap` and `tapNamed` refuse
 * anything outside that list, so a step called without a fresh `reach_` would judge by an old
 * screen.
 */
#include "careful_player.hpp"

#include <algorithm>
#include <array>

#include "desktop/host/machine.hpp"
#include "desktop/stand_ins/sheet_queue.hpp"
#include "engine/core/utf8.hpp"
#include "game/foundation/tutorial_step.hpp"
#include "reach.hpp"
#include "support/playing.hpp"

namespace random_play {
namespace {

using namespace std::chrono_literals;
namespace player = support::player;

/// Long enough for a tile to move, and for the tutorial to notice.
constexpr auto pace = 320ms;
// The order is a priority: `closePopup` stops at the first name it can tap, so a refusal goes
// before a close button, and both before carrying on.
constexpr std::array waysOn{"btn_no",        "btn_close",    "close_button_premium",
                            "close_buy_cat", "btn_continue", "coach_tile"};

}  // namespace

// Patience is spent in game time, one `pace` per move, so 120 s allows 375 moves. The callback
// alone is not enough: the win popup must show as well, and `won` stays set until it does. The
// callback writes to a local variable, so the connection is made in the name of `watcher`, which
// lives no longer than this call.
bool CarefulPlayer::winALevel(engine::Millis patience) {
    bool won = false;
    const engine::Owner watcher(harness_.scheduler());
    harness_.app().gameState().winCallback.connect(watcher, [&won] { won = true; });
    for (; patience > 0ms; patience -= pace) {
        move();
        harness_.advance(pace);
        if (won && harness_.showsNamed("win_popup")) return true;
    }
    return false;
}

void CarefulPlayer::move() {
    if (harness_.machine().suspended()) return harness_.resume();
    if (harness_.machine().sheets().current() != nullptr) return answerSheet();

    reach_ = withinReach(harness_.display());
    if (closePopup()) return;
    const std::string scene = player::scene(harness_);
    if (scene == game::scene_names::menu) return moveAtHome();
    if (scene == game::scene_names::options) return moveInOptions();
    // A playlist that needs the network would keep its loading popup up for as long as the player
    // stays offline, so waiting is pointless here. The shipped playlist is exempt.
    if (offline_ && harness_.app().gameState().currentCategory->id != shippedPlaylist &&
        harness_.app().downloadManager().loadingPopup().active()) {
        return giveUpDownload();
    }
    player::profile(harness_).tutorial() ? moveInTutorial() : moveInLevel();
}

// The first button is the usual answer. The reset is confirmed only when no playlist is left to
// play, because it throws progress away.
void CarefulPlayer::answerSheet() {
    const auto buttons = harness_.machine().sheets().current()->buttons;
    if (buttons.empty()) return;
    const std::string reset = harness_.app().kit().words.getText("valide_reset_ok");
    const bool startsOver = buttons.back() == reset && playablePlaylists().empty();
    const auto labels = harness_.allTexts(startsOver ? reset : buttons.front());
    if (!labels.empty()) harness_.tap(labels.front());
}

bool CarefulPlayer::closePopup() {
    return std::ranges::any_of(waysOn, [this](const char* name) { return tapNamed(name); });
}

// The question comes up after `reach_` was taken, so this asks the harness for what shows now
// instead of using `tapNamed` of this class.
void CarefulPlayer::giveUpDownload() {
    harness_.pressBack();
    harness_.advance(pace);
    if (harness_.showsNamed("btn_yes")) harness_.tapNamed("btn_yes");
}

// With nothing left to win, the way on leads through the options: `moveInOptions` taps the reset
// there under the same condition, and `answerSheet` confirms it.
void CarefulPlayer::moveAtHome() {
    const auto playlists = playablePlaylists();
    if (playlists.empty()) {
        tapNamed("btn_options");
    } else {
        tapNamed("playlist:" + playlists.back());
    }
}

void CarefulPlayer::moveInOptions() {
    tapNamed(playablePlaylists().empty() ? "button_back_lvl1" : "btn_back");
}

void CarefulPlayer::moveInTutorial() {
    namespace step = game::tutorial_step;
    const auto tiles = harness_.allNamed("tile");
    if (tiles.empty()) {
        if (harness_.showsNamed("tutorial")) tap(harness_.findNamed("vinyl_disc"));
        return;
    }
    switch (player::profile(harness_).tutorialStep) {
        case step::placeLetter:
            if (const auto resting = player::boardTiles(harness_); !resting.empty()) tap(resting.front());
            break;
        case step::takeBack:
            // Slots count from 1. Empty or covered slots fail the tap, and the first letter that
            // can be reached ends the search.
            for (int slot = 1; slot <= std::ssize(harness_.allNamed("rack_part")); ++slot) {
                if (tap(player::letterIn(harness_, slot))) break;
            }
            break;
        case step::reveal:
            tapNamed("reveal_btn");
            break;
        default:
            tapNamed("remove_btn");
    }
}

void CarefulPlayer::moveInLevel() {
    // Counted in characters, not bytes, since one rack slot holds one character. A rack of another
    // size does not belong to this answer yet, so the move is skipped.
    const auto answer = engine::utf8::characters(harness_.app().gameState().currentAnswer);
    if (harness_.allNamed("rack_part").size() != answer.size()) return;

    std::optional<std::string> wanted;
    int slot = 0;
    for (const std::string& letter : answer) {
        const engine::Text placed = player::letterIn(harness_, ++slot);
        // Wrong letters go back before new ones are placed. For the answer ABBA, a rack of A, C
        // and two gaps gives up the C; the next move finds slot 2 empty and wants a B.
        if (placed && placed.text() != letter && tap(placed)) return;
        if (!placed && !wanted) wanted = letter;
    }
    if (wanted && player::boardText(harness_).find(*wanted) != std::string::npos) {
        tap(player::boardTile(harness_, *wanted));
    }
}

bool CarefulPlayer::tap(const engine::Object& object) {
    if (std::ranges::find(reach_, object) == reach_.end()) return false;
    harness_.tap(object);
    return true;
}

bool CarefulPlayer::tapNamed(std::string_view name) {
    const auto found = std::ranges::find(reach_, name, &engine::Object::name);
    return found != reach_.end() && tap(*found);
}

// Filters by id but returns names, because the tiles on the home screen are looked up as
// "playlist:" and the name.
std::vector<std::string> CarefulPlayer::playablePlaylists() {
    std::vector<std::string> names;
    const game::DownloadManager& catalogue = harness_.app().downloadManager();
    for (const std::string& id : catalogue.ids()) {
        if (offline_ && id != shippedPlaylist) continue;
        const game::Category& playlist = *catalogue.findCategory(id);
        if (playlist.state.unlocked && !playlist.state.finished) names.push_back(playlist.name);
    }
    return names;
}

}  // namespace random_play
