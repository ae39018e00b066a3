/*
 * Drives a level through callbacks: onShow fetches files and song, onSongReady puts a tutorial
 * button, offer or ad before it, and refresh builds rack and board and starts the excerpt. A win
 * tears the level down, picks the next song and shows the win popup, whose end leads back to
 * onShow or to the menu. The phase and two timers decide when the player may go back. Delayed work
 * is tied to level_, so endLevel can call it off in one step.
 */
#include "game/screens/game/game_scene.hpp"

#include "game/catalogue/download_manager.hpp"
#include "game/catalogue/game_state.hpp"
#include "game/online/ads_manager.hpp"
#include "game/screens/game/level_rules.hpp"
#include "game/shop/shop.hpp"
#include "game/toolkit/black_borders.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {
namespace {

constexpr Millis buttonsDelay = 100ms;
constexpr Millis startLockTime = 1500ms;
/// How long after a letter has arrived going back stays locked.
constexpr Millis moveLockMargin = 100ms;
constexpr Millis leaveTime = 1s;

}  // namespace

GameScene::GameScene(const TopbarContext& context, GameState& state, DownloadManager& downloadManager,
                     AdsManager& adsManager)
    : Scene(context.kit.scheduler),
      context_(context),
      kit_(context.kit),
      state_(state),
      downloadManager_(downloadManager),
      adsManager_(adsManager),
      rack_(kit_, state),
      board_(kit_, state, rack_),
      level_(kit_.scheduler) {
    adsManager_.init();
    context_.shop.rebuildPremiumPopup();
    // Both kinds of letter move lock going back for a while and then let the tutorial check its
    // own step.
    board_.backCb = [this] { onLetterMoved(&Tutorial::checkTutoBack); };
    board_.rackCb = [this] { onLetterMoved(&Tutorial::checkTutoRack); };
}

void GameScene::create(const Group& view) {
    view_ = view;
    // The elements come first because the parts below are given references to them. The jokers
    // come last, since they also take the bar, the excerpt player and the tutorial.
    elements_.emplace(kit_, kit_.layout.getFrameGroup(scene_names::game), view);
    elements_->createElements();
    scenery_.emplace(kit_, *elements_);
    winPopup_.emplace(kit_, state_.previousInfo, adsManager_, view);
    if (kit_.config.debug)
        answerCheat_ = Text::create(view, {.x = 160, .y = 60, .fontSize = 18, .color = black});

    topbar_.emplace(context_, Topbar::SceneType::Game, view);
    topbar_->backCb = [this] { goBack(); };
    excerpt_.emplace(kit_, state_, *elements_);
    tutorial_.emplace(kit_, view, *elements_, board_);
    jokers_.emplace(kit_, state_, context_.shop.storeManager(),
                    Jokers::Screen{*elements_, *topbar_, rack_, board_, *excerpt_, *tutorial_}, view);

    state_.winCallback.connect(*this, [this] { win(); });
    context_.shop.giftPopup().setVideoCallback(*this, [this] { excerpt_->pause(); });
}

void GameScene::willShow(const std::any& /*params*/) {
    showAnswerType();
}

void GameScene::didShow(const std::any& /*params*/) {
    elements_->group("decors_group").setVisible(true);
    appear(buttonsDelay);
    onShow(Entry::Visit);
}

void GameScene::willHide() {
    // The sound is stopped here and not in endLevel, because a win ends the level while its
    // excerpt may play on.
    excerpt_->stopSound();
    endLevel();
}

void GameScene::didHide() {
    elements_->group("decors_group").setVisible(false);
}

void GameScene::onShow(Entry entry) {
    phase_ = Phase::Fetching;
    downloadManager_.startPlaying(level_, state_.currentCategoryNumber, [this, entry](bool ready) {
        // From here until refresh the phase is Idle, so the player cannot go back while a tutorial
        // button or an offer waits.
        phase_ = Phase::Idle;
        if (!ready) return leaveFinishedPlaylist();
        // A newer songs list may have changed the song while its files were on their way.
        state_.getCurrentSong(level_, [this, entry](const Song& song) {
            if (!song) return leaveFinishedPlaylist();
            onSongReady(entry);
        });
    });
}

void GameScene::onSongReady(Entry entry) {
    topbar_->refresh();
    elements_->group("next_group").toFront();
    const auto startLevel = [this, entry] { refresh(entry); };
    if (kit_.profile.tutorial()) return tutorial_->createTutoLaunchButton(startLevel);

    // The premium offer holds the level back until it calls startLevel. An interstitial does not:
    // the level starts right after the call that shows it. If no ad is ready, seenAd stays as it
    // was.
    const Interlude interlude = interludeBefore(state_.currentCategory->state.level, kit_.profile);
    if (interlude == Interlude::PremiumOffer) {
        kit_.profile.seenAd = true;
        return context_.shop.premiumPopup().appear(level_, startLevel);
    }
    if (interlude == Interlude::Interstitial && adsManager_.haveAdReady(fullscreenPlacement)) {
        adsManager_.showAd(fullscreenPlacement);
        kit_.profile.seenAd = true;
    }
    startLevel();
}

void GameScene::refresh(Entry entry) {
    phase_ = Phase::Playing;
    // The task does nothing when it runs; canGoBack only asks whether it is still pending.
    startLock_ = level_.after(startLockTime, [] {});

    const std::string& answer = state_.currentSong->answer;
    showAnswerType();
    rack_.create(answer, view_);
    if (kit_.profile.tutorial()) kit_.analytics.designEvent("tutorial:start");
    board_.create(answer, view_, !kit_.profile.tutorial());
    jokers_->refreshButtons();
    // If the file does not open, the failure alert is already up and leads to a win, so nothing
    // more is animated or checked.
    if (!launchSound()) return;

    answerCheat_.setText(upperCase(answer));
    const Millis appearance = board_.appear();
    // On a visit didShow has already done this. After a win endLevel has put the scenery away, so
    // it returns here, once the board has appeared.
    if (entry == Entry::FromWin) appear(appearance);
    // A board saved just before its win comes back complete, perhaps with no tile left to move.
    level_.after(appearance, [this] { rack_.checkIfFull(); });
    kit_.blackBorders();
}

bool GameScene::launchSound() {
    const SongsData& song = *state_.currentSong;
    const std::string name = excerptName(state_.currentCategory->musicFolder(), song.id);
    const bool shipped = song.artist == kit_.config.firstSong && kit_.utils.fileExists(name);
    // The first song is taken by its plain name if that file exists. Others are searched for, and
    // the plain name is kept when the search finds nothing.
    excerptFile_ = shipped ? FileRef(name) : kit_.utils.findFile(name).value_or(name);

    // Nobody can guess a song that does not play, so the level is given away.
    return excerpt_->launchSound(excerptFile_, [this] {
        kit_.cAlert.pop(level_, kit_.words.getText("pb_sample_song"), [this] { state_.win(); });
    });
}

void GameScene::showAnswerType() const {
    const bool artist = state_.currentSong && state_.currentSong->type == "artist";
    elements_->text("type_display").setText(kit_.words.getText(artist ? "type_artist" : "type_song"));
}

void GameScene::appear(Millis delay) {
    scenery_->appear(delay, [this] { jokers_->refreshButtons(); });
    state_.startPlaying();
}

void GameScene::onLetterMoved(void (Tutorial::*check)()) {
    // Replacing the timer means that two quick moves lead to one check, after the second letter
    // has had time to arrive. The same timer keeps canGoBack false meanwhile.
    goBackTimer_.cancel();
    goBackTimer_ = level_.after(kit_.config.touchboard.transTime + moveLockMargin,
                                [this, check] { (*tutorial_.*check)(); });
}

void GameScene::win() {
    // The board goes before the next song is chosen, or it would be saved as that song's.
    endLevel();
    state_.nextLevel(level_, [this](const Song& next) {
        // The popup gets the channel still playing and the file it came from, so the music is not
        // cut off by the win.
        winPopup_->show([this, next] { onContinue(next); }, excerpt_->handOver(), excerptFile_);
    });
}

void GameScene::onContinue(const Song& next) {
    // While this flag is set the bar's back key asks no question, so it is cleared before the next
    // level or the menu.
    state_.won = false;
    if (!next) return leaveFinishedPlaylist();
    onShow(Entry::FromWin);
}

void GameScene::leaveFinishedPlaylist() const {
    kit_.utils.switchScene("menu", SceneEffect::SlideRight, state_.currentCategory);
}

bool GameScene::canGoBack() const {
    // A song that cannot be downloaded must not hold the player here.
    if (phase_ == Phase::Fetching) return true;
    // Going back saves the board, so it waits until the level is unsolved, past its start lock,
    // and both the last letter and the tonearm are at rest.
    return phase_ == Phase::Playing && !state_.solved() && !startLock_.pending() && !goBackTimer_.pending() &&
           !excerpt_->diamantMoving();
}

void GameScene::goBack() {
    kit_.log("GAME", fmt::format("Back cb {}", canGoBack()));
    if (!canGoBack()) return;
    // The save has to come before the switch: hiding the screen runs endLevel, which destroys the
    // board.
    state_.save();
    kit_.utils.switchScene("menu", SceneEffect::SlideRight, {}, leaveTime);
}

// Runs on a win and again when the screen hides, so each step must bear being repeated. Pending
// tasks are cancelled before the board and the rack go, since those tasks use them.
void GameScene::endLevel() {
    phase_ = Phase::Idle;
    level_.cancelAll();
    downloadManager_.stopWaiting();
    jokers_->endLevel();
    tutorial_->clear();
    scenery_->disappear();
    board_.destroy();
    rack_.destroy();
}

}  // namespace game
