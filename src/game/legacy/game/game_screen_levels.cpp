/*
 * Takes the game screen from one level to the next and settles which music, ad, download or
 * warning goes with the step. Both nextCall and startOver go through LoadGame, which asks the
 * chooser for content and then deals the board from the question and letters held in the profile.
 * Only a continuing request brings the ad break and the bonuses. What nextCall does after loading
 * runs even when no level could be loaded, so that the player still gets a download or a warning.
 */
#include "engine/core/scheduler.hpp"
#include "engine/device/files.hpp"
#include "game/legacy/content/downloader.hpp"
#include "game/legacy/file_names.hpp"
#include "game/legacy/game/game_screen.hpp"
#include "game/legacy/library.hpp"
#include "game/legacy/playback/music_manager.hpp"
#include "game/legacy/state.hpp"
#include "game/online/ads_adapter.hpp"
#include "game/shop/shop.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game::legacy {
namespace {

constexpr int levelsBetweenAds = 4;
constexpr Millis autoplayDelay = 140ms;

}  // namespace

void GameScreen::nextCall(Continuation how) {
    context_.session.currentSceneName = ScreenTag::Game;
    mManager_.ResetDuration();
    mManager_.stop();

    if (LoadGame({.continuing = true, .keepSavedBoard = how == Continuation::SavedBoard})) {
        discardWonCover();
        if (how == Continuation::WithEntrance) entrance_.start();
    }
    playSoon();
    fetchAhead();
    // Comes after playSoon, because it cancels the start planned there when no song is left.
    warnIfOutOfSongs();
    if (kit_.currentPopUp.empty()) nextPopup_.disappear();
}

void GameScreen::startOver() {
    mManager_.unload();
    LoadGame({});
}

// Changes the profile only; the tiles follow when dealBoard next reads it.
void GameScreen::SetLettresFromSave() {
    saved_.letters = GenerateKeyboard(kit_.random, saved_.currentQ, saved_.TUTORIAL_FLAG);
}

bool GameScreen::LoadGame(LevelRequest request) {
    if (!context_.chooser.LoadContent(request)) return false;
    // Nudges measures idle time and time spent on a level from these two moments, so a restart
    // sets both back as well.
    context_.level.lastLevelPassed = context_.level.lastActionMoment = scheduler().now();
    if (request.continuing) {
        if (levelNumber() % levelsBetweenAds == 0 && !saved_.IsPremiumEnabled) {
            showFullscreenAd();
            startAfterAdBreak();
        }
        context_.shop.freeOffers().EnableBonuses();
        mManager_.unload();
    }
    dealBoard();
    jokers_.renew();
    saved_.SaveProfile();
    // The number shown is one higher than the stored one: level 4 reads as 5.
    nextPopup_.setLevelText(levelNumber() + 1);
    return true;
}

void GameScreen::dealBoard() {
    board_.deal(saved_.currentQ, saved_.letters);
    scenery_.showLevel();
}

void GameScreen::showFullscreenAd() {
    const std::optional<MediationEvent>& last = context_.connection.lastFullscreenEvent;
    if (!context_.connection.isReachable || (last && last->type == MediationEvent::Type::NoAds)) return;
    mManager_.stop();
    if (last && last->placement == fullscreenPlacement) kit_.ads.showPlacement(fullscreenPlacement);
}

// Music that is playing or suspended is left as it is.
void GameScreen::startAfterAdBreak() {
    if (saved_.TUTORIAL_FLAG || !isOnScreen()) return;
    const MusicManager::Phase phase = mManager_.phase();
    if (phase == MusicManager::Phase::Playing || phase == MusicManager::Phase::Suspended) return;
    mManager_.setPhase(MusicManager::Phase::SwingingOn);
    mManager_.start();
}

void GameScreen::discardWonCover() const {
    const int won = levelNumber() - 1;
    // Covers up to this number stay on disk; only those of later songs are deleted.
    if (won <= LOCAL_STOCKED_CONTENTS) return;
    if (const Song* song = context_.library.songAt(playlist(), won)) {
        kit_.files.remove(documents::songCover(song->musicId));
    }
}

void GameScreen::playSoon() {
    const bool playable =
        context_.downloader.CountUsableContents(playlist()) > 0 || !context_.level.NO_LEVEL_PLAYABLE;
    // Levels 0, 4, 8 and so on get no delayed start, since LoadGame handles their music around the
    // ad break.
    if (!playable || levelNumber() % levelsBetweenAds == 0) return;
    autoplay_.cancel();
    autoplay_ = after(autoplayDelay, [this] {
        // The player may leave during the delay, so the screen is checked when the task fires.
        if (isOnScreen()) startExcerpt();
    });
}

void GameScreen::fetchAhead() const {
    const std::vector<Song>* songs = context_.library.songsAt(playlist());
    if (songs == nullptr || !context_.connection.isReachable) return;
    // At most one content is requested per call, so the stock grows level by level.
    if (context_.downloader.UsableFiches(playlist()) < std::ssize(*songs)) {
        context_.downloader.loadOneContent(playlist());
    }
}

void GameScreen::warnIfOutOfSongs() {
    if (context_.connection.isReachable || context_.downloader.currentDLid(playlist()) > levelNumber())
        return;
    if (context_.downloader.CountUsableContents(playlist()) > 0) return;

    autoplay_.cancel();
    // Kept by value, so that the message and the unlocking agree even if the connection changes
    // before the alert is answered.
    const bool corrupted = context_.connection.CORRUPTED_CONNECTION;
    kit_.cAlert.pop(*this, kit_.words.getText(corrupted ? "connection_no_mp3" : "no_level"),
                    [this, corrupted] {
                        ListedPlaylist* listed = context_.library.playlistAt(playlist());
                        if (listed != nullptr && !corrupted) listed->locked = false;
                        nextPopup_.disappear();
                        kit_.utils.switchScene("menu");
                    });
}

}  // namespace game::legacy
