/*
 * Turns a chosen playlist into its outcome, with onTouchCategory as the one place where that
 * outcome is picked. A choice from the popup enters through onReleaseAchatCategorie, which may
 * take payment and then comes back to onTouchCategory after a short delay. While songs or contents
 * are still to be downloaded, the choice waits in isReleaseAchat_ and LAST_CATEGORY_PLAYED until
 * resumeChoice sends it through onTouchCategory again. Starting a level, congratulating or meeting
 * a corrupted connection ends that wait through forgetChoice.
 */
#include "game/legacy/home/playlist_actions.hpp"

#include <algorithm>
#include <utility>

#include "engine/device/notifications.hpp"
#include "game/legacy/coins.hpp"
#include "game/legacy/common/offline_alert.hpp"
#include "game/legacy/common/shop_door.hpp"
#include "game/legacy/content/catalogue_loader.hpp"
#include "game/legacy/content/downloader.hpp"
#include "game/legacy/content/level_chooser.hpp"
#include "game/legacy/game_link.hpp"
#include "game/legacy/home/playlist_popup.hpp"
#include "game/legacy/state.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game::legacy {
namespace {

/// Lets the popup fade before the screen changes.
constexpr Millis startDelay = 175ms;

}  // namespace

PlaylistActions::PlaylistActions(const Context& context)
    : Owner(context.kit.scheduler), context_(context), kit_(context.kit) {}

void PlaylistActions::onTouchCategory(int position) {
    if (!kit_.currentPopUp.empty()) return;
    FirstLaunchProfile& saved = kit_.firstLaunch;
    // The first tile is there before any catalogue is, and counts as locked until then.
    const ListedPlaylist* known = context_.library.playlistAt(position);
    const ListedPlaylist playlist = known != nullptr ? *known : ListedPlaylist{};
    kit_.log("OLDCODE", fmt::format("Cateory touched: {} - {}", position, playlist.toJson().dump()));

    // An unlocked playlist stays playable offline if it has contents: with 3 usable ones the tap
    // goes on, with 0 it stops here, before any progress is saved. The tutorial is exempt.
    const bool needsNetwork = !saved.TUTORIAL_FLAG && !context_.connection.isReachable &&
                              (playlist.locked || context_.downloader.CountUsableContents(position) == 0);
    if (needsNetwork) return tellOffline(kit_);

    // Read before the next line overwrites it, so that playOrFetch can put it back when nothing
    // can be played.
    const int playedBefore = saved.LAST_CATEGORY_PLAYED;
    if (!playlist.locked) saved.LAST_CATEGORY_PLAYED = position;
    saved.CatTouchedOnce = true;
    if (context_.connection.CORRUPTION_LOCK) return kit_.cAlert.pop(kit_.words.getText("loading"));

    kit_.notifications.cancelAll();
    // A locked playlist without a catalogue behind it cannot be offered for sale, so it falls
    // through to playOrFetch.
    if (playlist.locked && known != nullptr && context_.library.listed) {
        offer(position);
    } else if (!playlist.locked && playlist.finished) {
        congratulate();
    } else {
        playOrFetch(position, playedBefore);
    }
}

void PlaylistActions::onReleaseAchatCategorie(int position) {
    // An empty song list has to be requested before anything is paid, so this path takes no coins.
    if (const auto* songs = context_.library.songsAt(position); songs != nullptr && songs->empty()) {
        if (!context_.connection.isReachable) return;
        rememberChoice(position);
        context_.loader.requestSongs(position);
        return;
    }

    ListedPlaylist& playlist = context_.library.listedAt(position);
    // Credits equal to the price are enough: at a price of 100, 100 credits buy and 99 lead to the
    // shop.
    if (playlist.locked && context_.coins.credits() < playlist.price) {
        context_.shopDoor.notEnoughCoins(*this, [this] { context_.popup.ClosePopUpBuy(); });
        return;
    }
    if (playlist.locked) buy(playlist, position);
    rememberChoice(position);
    context_.popup.ClosePopUpBuy();
    // The delay outlasts the popup's 150 ms fade. By then the playlist is unlocked, so the second
    // pass plays or fetches instead of offering it again.
    starting_ = after(startDelay, [this, position] { onTouchCategory(position); });
}

void PlaylistActions::resumeChoice() {
    // The flag is cleared before the call, so one choice is resumed at most once, even if a popup
    // makes onTouchCategory return early.
    if (std::exchange(isReleaseAchat_, false)) onTouchCategory(kit_.firstLaunch.LAST_CATEGORY_PLAYED);
}

void PlaylistActions::forgetChoice() {
    isReleaseAchat_ = false;
    starting_.cancel();
}

void PlaylistActions::offer(int position) const {
    // The download starts before the purchase. Offline, this point is reached only in the
    // tutorial, since onTouchCategory has turned other locked taps away.
    if (context_.connection.isReachable) context_.downloader.loadOneContent(position);
    context_.popup.PopUpBuyCategory(position);
}

void PlaylistActions::congratulate() {
    forgetChoice();
    const auto& playlists = kit_.firstLaunch.Categories;
    // Offers the first locked playlist next. Positions count from 1, so index 3 becomes position
    // 4; with none locked, the popup opens on position 1.
    const auto locked = std::ranges::find(playlists, true, &ListedPlaylist::locked);
    context_.popup.PopUpEndCategory(
        locked == playlists.end() ? 1 : static_cast<int>(locked - playlists.begin()) + 1);
}

void PlaylistActions::playOrFetch(int position, int playedBefore) {
    if (context_.downloader.CountUsableContents(position) > 0) {
        startLevel(position);
    } else if (context_.connection.CORRUPTED_CONNECTION) {
        forgetChoice();
        kit_.cAlert.pop(kit_.words.getText("connection_no_mp3"));
        kit_.firstLaunch.LAST_CATEGORY_PLAYED = playedBefore;
    } else if (context_.connection.isReachable) {
        context_.downloader.loadOneContent(position);
    }
}

void PlaylistActions::startLevel(int position) {
    forgetChoice();
    kit_.firstLaunch.LAST_CATEGORY_PLAYED = position;
    GameControls* board = context_.game.screen;
    // Without a board, or in the tutorial, the scene has to change first, and setUpLevel then
    // looks the screen up afresh. Otherwise the existing board is told how to continue before it
    // comes into view.
    if (kit_.firstLaunch.TUTORIAL_FLAG || board == nullptr) {
        kit_.utils.switchScene("game");
        setUpLevel();
    } else {
        setUpLevel();
        kit_.utils.switchScene("game");
        board->RemiseEnPlaceLetters();
    }
    context_.level.GAME_HAVE_TO_INIT = false;
}

void PlaylistActions::setUpLevel() const {
    if (GameControls* board = context_.game.screen) {
        board->nextCall(Continuation::SavedBoard);
    } else {
        context_.chooser.LoadContent({.continuing = true, .keepSavedBoard = true});
    }
}

void PlaylistActions::buy(ListedPlaylist& playlist, int position) const {
    // The balance is not checked here; the caller has done so. A price of 100 is added as -100.
    context_.coins.AddCredits(-playlist.price, CoinSound::Silent);
    playlist.locked = false;
    playlist.finished = false;
    // Keyed by the position itself, unlike Categories, whose index is one lower.
    kit_.firstLaunch.level[position] = 1;
    kit_.analytics.designEvent("category:unlock:" + playlist.name);
    kit_.analytics.designEvent(fmt::format("category:unlock:{}:{}", playlist.name, playlist.price));
}

void PlaylistActions::rememberChoice(int position) {
    isReleaseAchat_ = true;
    kit_.firstLaunch.LAST_CATEGORY_PLAYED = position;
}

}  // namespace game::legacy
