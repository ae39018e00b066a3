/*
 * Carries a level from its song through the rack checks to the win and on to the next level. A
 * playlist is chosen first, its song then arrives through a callback and sets the answer that the
 * checks compare with. A right rack starts a short timer, and the win at its end pays, reports and
 * signals. Since a refresh can change a playlist's level at any time, the song on screen is
 * compared with the playlist's `levelID` before progress is touched.
 */
#include "game/catalogue/game_state.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/url.hpp"
#include "engine/device/notifications.hpp"
#include "engine/device/web.hpp"
#include "game/catalogue/download_manager.hpp"
#include "game/catalogue/reminders.hpp"
#include "game/foundation/table_helpers.hpp"
#include "game/online/brisko_api.hpp"
#include "game/toolkit/no_connexion_alert.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game {
namespace {

constexpr Millis winDelay = 200ms;
// Stands in for a day when debugging: a reminder set for 3 days ahead comes after 30 seconds.
constexpr std::chrono::seconds debugDay = 10s;

}  // namespace

GameState::GameState(const Toolkit& kit, DownloadManager& downloadManager, const BriskoApi& briskoApi)
    : Owner(kit.scheduler), kit_(kit), downloadManager_(downloadManager), briskoApi_(briskoApi) {}

// An unknown position changes nothing, so the level in play goes on. Otherwise `leaveLevel` stops
// a win still on its timer, which would be credited to the new playlist.
void GameState::switchCategory(const Owner& owner, int position, SongCallback done) {
    Category* playlist = downloadManager_.getCategory(position);
    if (!playlist) return done(nullptr);
    leaveLevel();
    currentCategoryNumber = position;
    currentCategory = playlist;
    getCurrentSong(owner, std::move(done));
}

void GameState::getCurrentSong(const Owner& owner, SongCallback done) {
    Category* playlist = currentCategory;
    if (!playlist) return done(nullptr);
    playlist->getCurrentSong(owner, [this, playlist, done = std::move(done)](const Song& song) {
        // The player may have opened another playlist while this one's list was on its way.
        if (playlist != currentCategory) return done(nullptr);
        if (song) {
            // Without a song, the last song and its answer stay as they were.
            currentSong = song;
            currentAnswer = spelling(song->answer);
        }
        done(song);
    });
}

void GameState::nextLevel(const Owner& owner, SongCallback done) {
    kit_.profile.nextLevel();
    if (kit_.profile.endTutorial()) kit_.analytics.designEvent("tutorial:end");
    // Skipped when a refresh or reset has already moved the playlist on, as finishing then would
    // count a level that was not played.
    if (songStillInPlay()) currentCategory->finishLevel();
    getCurrentSong(owner, [this, done = std::move(done)](const Song& song) {
        save();
        done(song);
    });
}

void GameState::startPlaying() {
    levelStartTime_ = scheduler().wallTime();
}

// Stops at the first wrong slot and returns the letter expected there. For the answer "ABC" and a
// rack of A, X and an empty slot, the result is wrong with "B" expected. An empty slot is compared
// as an empty string, so it is wrong too.
LetterCheck GameState::checkWin(std::span<const RackSlot> slots, const Callback& onWrong) {
    save();
    // A joker's check may come after its level, with a rack that is gone.
    if (slots.empty() || std::ssize(slots) != qlen(currentAnswer)) return {};

    int index = 0;
    for (const RackSlot& slot : slots) {
        LetterCheck check = checkLetter(++index, slot.used.value_or(""));
        if (check) continue;
        if (!solved() && onWrong) onWrong();
        return check;
    }
    if (!solved()) winTimer_ = after(winDelay, [this] { win(); });
    return {.correct = true};
}

LetterCheck GameState::checkLetter(int index, const std::string& letter) const {
    std::string expected = qsub(currentAnswer, index, index);
    // Braces evaluate from left to right, so the comparison is done before `expected` is moved
    // from.
    return {letter == expected, std::move(expected)};
}

// May also be called without the timer, so it cancels one that is pending. The `won` guard keeps a
// level from being paid and reported twice.
void GameState::win() {
    winTimer_.cancel();
    if (won || !currentSong) return;

    const WallTime now = scheduler().wallTime();
    // A level without a start time adds zero, and so does a wall clock that was set back: `min`
    // then picks `now`, and the difference cannot be negative.
    currentCategory->addTimeSpent(now - std::min(now, levelStartTime_.value_or(now)));
    previousCategory = currentCategory;
    // Copied now because `currentSong` will have changed once the next level is fetched.
    previousInfo = {.level = saturatingAdd(currentCategory->state.level, 1),
                    .artist = currentSong->artist,
                    .title = currentSong->title,
                    .answer = currentSong->answer,
                    .spotify = currentSong->spotifyLink,
                    .coverPath = coverName(currentCategory->musicFolder(), currentSong->id)};
    reportWin();
    kit_.profile.addCredits(kit_.config.creditsPerLevel, CoinSound::Silent);
    won = true;
    winCallback.emit();
}

// Runs after `addTimeSpent`, so the seconds include this level. For playlist "12" at level 3 the
// first event is "level:category12:win:level:3".
void GameState::reportWin() const {
    const Category& playlist = *currentCategory;
    const auto seconds = playlist.state.timeSpent.count();
    const std::string prefix = "level:category" + playlist.id + ":win:";
    kit_.analytics.designEvent(fmt::format("{}level:{}", prefix, playlist.state.level), seconds);
    kit_.analytics.designEvent(prefix + "track:" + currentSong->id, seconds);
    kit_.web.request(
        *this, {.url = urlOf(kit_.config.reportingUrl,
                             {kit_.profile.country, playlist.id, currentSong->id, std::to_string(seconds)})});
}

// False once a refresh or a reset has moved the playlist on from the song that the screen was given.
bool GameState::songStillInPlay() const {
    // A stored song implies a chosen playlist, so testing the song first also protects the use of
    // `currentCategory`.
    return currentSong && currentCategory->state.levelID == currentSong->id;
}

void GameState::leaveLevel() {
    winTimer_.cancel();
    won = false;
}

void GameState::addLongerPreview() {
    if (currentCategory) currentCategory->state.longerPreview = true;
}

bool GameState::hasLongerPreview() const {
    return currentCategory && currentCategory->state.longerPreview;
}

void GameState::setTouchboardRef(const Owner& owner, BoardExport exportBoard) {
    touchboardOwner_ = owner.lifetime();
    touchboard_ = std::move(exportBoard);
}

// Letters laid for a song that has been replaced must not be kept with its successor. When the
// export gives none, the board kept earlier stays.
void GameState::saveCategory() {
    if (!touchboardOwner_.alive() || !songStillInPlay()) return;
    if (auto board = touchboard_()) currentCategory->state.touchboardState = std::move(*board);
}

void GameState::save() {
    // First, so that the progress written next includes the current board.
    saveCategory();
    downloadManager_.saveCategoriesState();
    kit_.profile.save();
}

void GameState::reset() {
    leaveLevel();
    downloadManager_.resetCategories();
    kit_.utils.switchScene("menu", SceneEffect::SlideRight);
    save();
}

void GameState::sendNotifications() const {
    // Clears the earlier set, so repeated calls do not pile up reminders.
    kit_.notifications.cancelAll();
    const LocalTime now = localTime(scheduler().wallTime());
    int position = 0;
    for (const auto& [time, count] : kit_.config.notifications) {
        const auto text = createNotification(count);
        // Whether there is a text depends on the song and not on `count`, so the remaining
        // reminders would have none either.
        if (!text) return;
        kit_.notifications.schedule(
            kit_.config.debug ? time.count() * debugDay : reminderDelay(time, now),
            {.alert = *text, .badge = 1, .custom = Json::object({{"id", ++position}})});
    }
}

// Goes by the profile's last playlist rather than `currentCategory`, so it can work before any
// switch in this run.
std::optional<std::string> GameState::createNotification(int count) const {
    const Category* playlist = downloadManager_.findCategory(kit_.profile.lastCategoryPlayed.value_or(""));
    const Song song = playlist ? playlist->currentSong() : nullptr;
    if (!song) return std::nullopt;
    return kit_.words.getText("alert") + reminderHint(song->answer, playlist->state.touchboardState, count);
}

void GameState::noConnexion(Callback continuation) {
    kit_.dialogs.showAlert(*this, noConnexionAlert(kit_.words),
                           [continuation = std::move(continuation)](int) { continuation(); });
}

void GameState::fetchPromotions(const Owner& owner, WebserviceCallback done) {
    briskoApi_.call(owner, maker_calls::crossPromo,
                    [this, done = std::move(done)](const WebReply& reply, bool ok) {
                        // Set before `done` runs, so the caller already sees it.
                        crossPromoCached = true;
                        done(reply, ok);
                    });
}

}  // namespace game
