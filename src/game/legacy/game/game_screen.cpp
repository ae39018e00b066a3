/*
 * Joins the parts of the game screen and steers a level from deal to win. The constructor builds
 * the parts, connects their signals, deals the board and lays the saved placement over it; `show`
 * and `hide` then start and stop what runs on screen. A solved board and a bought skip both end in
 * `nextPopup_`, whose continue signal leads to `nextCall`. `session.currentSceneName` tells play
 * from a won level and gates the frame updates.
 */
#include "game/legacy/game/game_screen.hpp"

#include "engine/core/scheduler.hpp"
#include "engine/device/analytics.hpp"
#include "engine/display/scene_manager.hpp"
#include "game/legacy/common/shop_door.hpp"
#include "game/legacy/common/top_bar.hpp"
#include "game/legacy/content/catalogue_loader.hpp"
#include "game/legacy/playback/music_manager.hpp"
#include "game/legacy/save_manager.hpp"
#include "game/legacy/scene_names.hpp"
#include "game/legacy/state.hpp"
#include "game/online/rewarded_video.hpp"
#include "game/shop/shop.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game::legacy {
namespace {

constexpr double coinZoneHeight = 2;
constexpr int freeLettersPerLevel = 3;
constexpr Millis slideTime = 400ms;

}  // namespace

// Members are initialised in the order of their declaration, whatever the order here.
// `recordPlayer_`, `songButtons_` and `jokers_` are asked for their objects by parts built here,
// so they have to be declared before those parts.
GameScreen::GameScreen(const Context& context, const Group& gameGroup)
    : Owner(context.kit.scheduler),
      context_(context),
      kit_(context.kit),
      saved_(kit_.firstLaunch),
      mManager_(context.mManager),
      recordPlayer_(kit_, context.session, mManager_, context.loader.currRewind(), gameGroup,
                    [this] { return nextPopup_.shown(); }),
      scenery_(kit_, gameGroup, recordPlayer_.tonearm()),
      songButtons_(kit_, gameGroup),
      coinBox_(kit_, context.coins, context.shopDoor, gameGroup, coinZoneHeight),
      board_(kit_, context.session, context.level, gameGroup),
      jokers_({kit_, context.library, context.coins, context.shopDoor, mManager_, recordPlayer_, board_},
              gameGroup, songButtons_.durationBtn()),
      nextPopup_({kit_, context.shop, context.session, context.identity, context.library, context.coins,
                  context.downloader, mManager_},
                 gameGroup),
      entrance_(kit_.scheduler, board_, jokers_),
      targets_(board_, jokers_.revealButton().btn(), jokers_.giftButton().btn()),
      tutorial_(kit_, mManager_, targets_, gameGroup),
      nudges_(kit_, context.shop, context.library, context.level, context.offers, context.identity,
              jokers_.revealButton().btn(), jokers_.giftButton().btn()) {
    scenery_.gameBg().toBack();
    createBackControls(*this, kit_, gameGroup, [this](BackControl) { goBack(); });
    connectParts();

    dealBoard();
    // The placement refers to slots and tiles that `dealBoard` sets up, so it can only follow it.
    RemiseEnPlaceLetters();
    if (context_.session.ComeFromNotif) context_.saves.loadLevelDatabase(playlist());
    // From here on `EarlierScreens::onNotification` can reach the screen, which by now has its
    // board. The destructor takes the pointer back.
    context_.game.screen = this;
    // The level was won before the save, so there is nothing to celebrate and no entrance to play.
    if (board_.isSolved()) nextCall(Continuation::Button);
}

GameScreen::~GameScreen() {
    context_.game.screen = nullptr;
}

void GameScreen::connectParts() {
    songButtons_.nextBtn().onRelease(*this, [this] { buySkip(); });
    board_.solved.connect(*this, [this] { onSolved(); });
    board_.stepDone.connect(*this, [this](TutorialStep step) { tutorial_.complete(step); });
    nextPopup_.continuePressed.connect(*this, [this] { nextCall(Continuation::Button); });
    nextPopup_.closed.connect(*this, [this] {
        jokers_.dimSpent();
        recordPlayer_.setTouchable(true);
    });
    context_.chooser.playlistOver.connect(*this, [this] { nextPopup_.disappear(); });
    // The record must not react to touches while the coin shop is open; the closing signal below
    // gives them back, as does the closing of `nextPopup_`.
    context_.shopDoor.opened.connect(*this, [this] { recordPlayer_.setTouchable(false); });
    context_.shop.earlierScreens.coinShopClosing.connect(*this, [this] { recordPlayer_.setTouchable(true); });
    everyFrame([this](Millis) { onEveryFrame(); });
}

void GameScreen::show() {
    // Until this is set, `onEveryFrame` does nothing.
    context_.session.currentSceneName = ScreenTag::Game;
    if (SlotPopup* popup = kit_.currentPopUp.current()) popup->disappear();
    recordPlayer_.setTouchable(true);
    // Makes the gift for a notification that came while another screen was showing.
    giveNotificationGift();
    if (!kit_.config.simulator) context_.shop.rewardedVideo().checkRewardedVideo();

    coinBox_.refresh();
    scenery_.showLevel();
    songButtons_.translate();
    kit_.words.ManageTradExceptions();
    context_.shopDoor.presentPopups();
    context_.shop.inappPopup().fetchMissingPrices();

    jokers_.present();
    // Carries on with the cells that were still hidden when `hide` paused the entrance.
    entrance_.resume();
    nudges_.rest();
    // Both moments start from now, so time spent on other screens does not count.
    context_.level.lastLevelPassed = context_.level.lastActionMoment = scheduler().now();
    if (saved_.TUTORIAL_FLAG) tutorial_.PrepareTutorial();
}

void GameScreen::hide() {
    entrance_.pause();
    mManager_.silence();
    recordPlayer_.setTouchable(false);
    nudges_.rest();
}

void GameScreen::onEveryFrame() {
    // Once the level is won the name is `Win`, and the parts are no longer run although the scene
    // is still there.
    if (context_.session.currentSceneName != ScreenTag::Game) return;
    recordPlayer_.run();
    board_.run();
    jokers_.run();
    nudges_.run();
}

void GameScreen::goBack() {
    // While a popup is open or the win is showing, the back control does nothing.
    if (!kit_.currentPopUp.empty() || nextPopup_.shown()) return;
    // Saves while this screen and its board still exist, before the change of scene.
    context_.saves.SaveData();
    mManager_.stop();
    kit_.scenes.gotoScene(homeSceneName, {SceneEffect::SlideRight, slideTime});
}

void GameScreen::buySkip() {
    kit_.analytics.designEvent("click:nextlevel");
    // `InappClosure` returns a function, and the last pair of brackets calls it at once;
    // `onNextBtnRelease` is handed in as its callback.
    context_.shop.inappPopup().InappClosure(inapps::skipSong, guard([this] { onNextBtnRelease(); }))();
}

void GameScreen::onSolved() {
    // A skip may have won the level while its last letter was on the way.
    if (context_.session.currentSceneName == ScreenTag::Win) return;
    mManager_.straighten();
    jokers_.dimSpent();
    nextPopup_.appear();
}

void GameScreen::onNextBtnRelease() {
    // If the level has been won in the meantime, the popup is not shown a second time and the game
    // moves straight on.
    if (context_.session.currentSceneName == ScreenTag::Win) return nextCall(Continuation::WithEntrance);
    mManager_.pause();
    nextPopup_.appear();
    recordPlayer_.setTouchable(false);
}

void GameScreen::RemiseEnPlaceLetters() {
    context_.library.LangJustChanged = false;
    board_.restore(lookup(saved_.aCryp, playlist()));
}

// Reached both from `show` and from a notification during play, so the tests decide whether a gift
// is due. `NbRevealNotif` is kept per playlist: at 0, 1 or 2 a letter is still given, at 3 no
// more.
void GameScreen::giveNotificationGift() {
    Session& session = context_.session;
    if (!session.ComeFromNotif || session.IsNotifUpped) return;
    if (lookup(saved_.NbRevealNotif, playlist()) >= freeLettersPerLevel) return;
    // The saved placement goes back first, so that the test for an open slot sees the board as it
    // was saved; letters revealed since then stay.
    RemiseEnPlaceLetters();
    RevealFromNotif();
    ++saved_.NbRevealNotif[playlist()];
    session.IsNotifUpped = true;
}

void GameScreen::RevealFromNotif() {
    // The notification is used up here even if its slot turns out to be revealed already or not to
    // exist.
    context_.session.ComeFromNotif = false;
    if (board_.isOpenSlot(saved_.IDNotifCallback)) jokers_.RevealLetter(saved_.IDNotifCallback);
}

void GameScreen::startExcerpt() {
    recordPlayer_.PlayContent();
}

void GameScreen::setWinButtonsEnabled(bool enabled) {
    nextPopup_.setButtonsEnabled(enabled);
}

// Says whether the key was used. With the win popup open it acts as continue; otherwise the
// tutorial decides.
bool GameScreen::takeBackKey() {
    if (!nextPopup_.shown()) return tutorial_.dismissFirst();
    nextCall(Continuation::WithEntrance);
    return true;
}

// Asks the scene manager, because `currentSceneName` changes to `Win` while this scene is still
// the current one.
bool GameScreen::isOnScreen() const {
    return kit_.scenes.currentName() == gameSceneName;
}

// Read anew at each call, so saves, gifts and level numbers follow a change of playlist.
int GameScreen::playlist() const {
    return saved_.LAST_CATEGORY_PLAYED;
}

int GameScreen::levelNumber() const {
    return context_.library.levelAt(playlist());
}

}  // namespace game::legacy
