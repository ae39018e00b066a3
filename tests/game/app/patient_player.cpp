/*
 * Plays the game through its screens as a player would, and sits out whatever trouble the tests
 * cause. Nearly every step waits through pause() or await(), and these answer the alerts that come
 * up meanwhile, so the steps need not expect them. The saves are built by playing, then kept aside
 * and put back before further runs. A wait that lasts too long throws, with the texts on screen in
 * the message.
 */
#include "game/app/patient_player.hpp"

#include <stdexcept>

#include "desktop/host/machine.hpp"
#include "desktop/stand_ins/services/local_services.hpp"
#include "desktop/stand_ins/sheet_queue.hpp"
#include "desktop/stand_ins/stand_in_social_network.hpp"
#include "game/legacy/earlier_screens.hpp"
#include "game/legacy/scene_names.hpp"
#include "game/shop/kx_invite_friends.hpp"

namespace support {
namespace {

namespace fs = std::filesystem;
using engine::Json;

constexpr auto glance = 200ms;
constexpr auto patience = 60s;
/// Longer than any popup or board takes to come in.
constexpr auto settleTime = 600ms;
constexpr int complaintsBeforeGivingUp = 3;

}  // namespace

PatientPlayer::PatientPlayer() {
    setup().pixelScale = 0.5;  // Nobody looks at the frames; they are drawn to have the pictures decoded.
}

// Leaves saves with something in most places: coins, an unlocked playlist, a followed offer, a won
// level and a next one just begun. The edits come before the launch, so that the game starts from
// them.
void PatientPlayer::buildUpSaves() {
    editProfile(Json::object({{"tutorial", false}, {"credits", savings}, {"premium", true}}));
    editProgress(ownPlaylist, Json::object({{"unlocked", true}}));
    reachHome();
    openFreeOffers();
    tapAndPause("downloadBtn");
    tapAndPause("downBtn");
    winALevel();
    continueToNextLevel();
    tap(boardTiles().at(1));
    pause(settleTime);
    quit();
}

void PatientPlayer::buildUpEarlierSaves() {
    reachHome();
    app().kit().firstLaunch.TUTORIAL_FLAG = false;
    playEarlierScreens(Lists::Fresh);
    quit();
    // Written after quitting, so that the running game cannot write over it.
    writeJson("quiz_offers", Json::object({{"boughtOnce", true}, {"offered75", true}}));
}

// Call it once in a test: the copy throws when a file is already there.
FolderContent PatientPlayer::keepDocuments() {
    fs::copy(documentsFolder(), kept_.path(), fs::copy_options::recursive);
    return readFolder(kept_.path());
}

// Links will do, because a save replaces its file and never writes into it.
void PatientPlayer::restoreDocuments() const {
    // Emptied first, so that files added by the last run go too. The links need both folders to be
    // on one file system.
    fs::remove_all(documentsFolder());
    fs::copy(kept_.path(), documentsFolder(),
             fs::copy_options::recursive | fs::copy_options::create_hard_links);
}

void PatientPlayer::await(std::string_view what, const std::function<bool()>& condition) {
    // Alerts go first: while there is one, the condition is not even looked at. The time counts on
    // regardless, so alerts without end run out of patience too. The last look is at 60 s, and the
    // next round, at 60.2 s, throws.
    for (auto waited = 0ms; answerOneAlert() || !condition(); waited += glance) {
        if (waited > patience) {
            throw std::runtime_error(
                fmt::format("Waited in vain for {}. On screen: {:.600}", what, game::join(texts(), " | ")));
        }
        advance(glance);
    }
}

void PatientPlayer::pause(engine::Millis time) {
    advance(time);
    // The condition is true at once, so this ends at the first look that finds no alert.
    await("the alerts to end", [] { return true; });
}

// Deals with one alert at most, a system sheet before the game's own, and tells whether there was
// one. The caller's loop comes back for the next.
bool PatientPlayer::answerOneAlert() {
    const game::Dictionary& words = app().kit().words;
    if (const desktop::SheetContent* sheet = machine().sheets().current()) {
        if (sheet->message == words.getText("internet_failure")) {
            ++complaints_;
            // After the first complaint the services answer as usual again, so a bad reply can
            // delay the player but not stop him for good.
            services().clearScripts();
        }
        look();
        if (!sheet->buttons.empty()) answerAlert(std::string(sheet->buttons.front()));
        resume();
        return true;
    }
    if (!app().kit().cAlert.isOpen()) return false;
    advance(glance);
    tapText(words.getText("ok"));
    advance(glance);
    return true;
}

void PatientPlayer::look() {
    if (drawsFrames) display().draw();
}

bool PatientPlayer::isIn(std::string_view sceneName) {
    // The scene changes while the loading cover is still up, so its name alone does not mean that
    // it can be tapped.
    return scene() == sceneName && !showsNamed("loader_bg");
}

void PatientPlayer::reachHome() {
    launch();
    pause(2 * settleTime);
    await("the home screen", [this] { return isIn(game::scene_names::menu); });
    pause(settleTime);
    look();
}

void PatientPlayer::winALevel() {
    if (profile().tutorial()) {
        // Damaged or refused saves can make the player new again, and then the tutorial stands in
        // the way of the playlists.
        followTutorial();
    } else if (!openLevel(ownPlaylist) && !openLevel("1")) {
        throw std::runtime_error("No playlist can be played");
    }
    look();
    // A song that does not play is given away.
    if (!app().gameState().solved()) solve();
    await("the win popup", [this] { return showsNamed("win_popup"); });
    look();
}

bool PatientPlayer::openLevel(const std::string& playlistId) {
    const game::Category* playlist = app().downloadManager().findCategory(playlistId);
    if (playlist == nullptr || !playlist->state.unlocked || playlist->state.finished) return false;

    // Counted afresh for each playlist, or complaints about the first would end the try at the
    // second.
    complaints_ = 0;
    // A refresh may have renamed the playlist since its tile was drawn.
    tap(tileOf(showsNamed("playlist:" + playlist->name) ? playlist->name : "Classical"));
    // A level whose song does not play may be solved before its board is seen, so that counts as a
    // start too.
    const auto started = [this] { return showsNamed("rack_part") || app().gameState().solved(); };
    await("a level", [&] { return started() || complaints_ >= complaintsBeforeGivingUp; });
    if (started()) {
        pause(2 * settleTime);
        return true;
    }

    // Backs out to the home screen, where the next playlist can be tried, and confirms if the game
    // asks.
    pressBack();
    advance(settleTime);
    if (showsNamed("btn_yes")) tapNamed("btn_yes");
    pause(3 * settleTime);
    await("the way back", [this] { return isIn(game::scene_names::menu); });
    return false;
}

void PatientPlayer::followTutorial() {
    tapNamed("coach_tile");
    await("the tutorial", [this] { return isIn(game::scene_names::game) && showsNamed("tutorial"); });
    pause(settleTime);
    tap(findNamed("vinyl_disc").bounds().centre());
    pause(3 * settleTime);
    tap(boardTiles().front());
    pause(settleTime);
    tap(slot(1));
    pause(settleTime);
    tapAndPause("reveal_btn");
    tapAndPause("remove_btn");
}

void PatientPlayer::lookAtALockedPlaylist() {
    const game::Category* playlist = app().downloadManager().findCategory("3");
    // A damaged catalogue may lack this playlist, which is no failure here.
    if (playlist == nullptr || profile().tutorial()) return;
    tap(tileOf(playlist->name));
    pause(2 * settleTime);
    look();
    tapAndPause("close_buy_cat");
}

void PatientPlayer::lookAtTheShop() {
    openFreeOffers();
    // Damaged offers may leave the list empty, so there may be nothing to follow.
    if (showsNamed("downloadBtn")) {
        tapAndPause("downloadBtn");
        look();
        tapAndPause("downBtn");
    }
    if (!app().kit().currentPopUp.empty()) pressBack();
    pause(settleTime);
}

void PatientPlayer::lookAtFriends() {
    machine().socialNetwork().script().accept = true;
    game::KXInviteFriends::Slot slot;
    // The overlay lives as long as this call, so the waiting and the drawing have to happen here.
    // The slot is declared first and so outlives it.
    game::KXInviteFriends overlay(app().kit(), app().fbPipe(), slot, {});
    overlay.show();
    await("the friends", [this] { return showsNamed("tableView"); });
    pause(settleTime);
    look();
}

void PatientPlayer::playEarlierScreens(Lists lists) {
    game::legacy::EarlierScreens& earlier = app().earlierScreens();
    if (lists == Lists::Fresh) {
        earlier.networkCheck.start();
        pause(5s);
    } else {
        // The connection counts as reachable but the catalogue fails, which leaves the stored
        // lists to play from. The script stays in force until the scripts are cleared.
        services().script("/catalogue/api/", {.fail = true});
        earlier.connection.isReachable = true;
    }
    earlier.loader.PrepareCategories();
    pause(2s);
    earlier.chooser.LoadContent({.continuing = true, .keepSavedBoard = true});
    platform().scenes.gotoScene(game::legacy::gameSceneName);
    pause(2 * settleTime);
    look();
    earlier.saves.SaveData();
}

void PatientPlayer::openFreeOffers() {
    // The button is found by the number of coins it shows, so this needs a screen that shows the
    // current sum.
    tapText(std::to_string(profile().credits()));
    pause(settleTime);
    look();
    tapAndPause("btn_freecredits");
    look();
}

void PatientPlayer::tapAndPause(std::string_view name) {
    tapNamed(name);
    pause(settleTime);
}

}  // namespace support
