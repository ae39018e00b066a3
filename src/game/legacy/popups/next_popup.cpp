/*
 * Runs the level-won popup: it shows the song with its cover, books the reward and the next level,
 * and may offer premium on the way out. `appear` does the bookkeeping at once and leaves the whole
 * track, the sliding record and the stars to the end of the fade-in. All its animations go through
 * `showing_`, so one `cancelAll` drops whatever the previous step left unfinished. `appear` sets
 * the session's scene to `Win` and nothing here sets it back; until the session leaves `Win`,
 * another `appear` does nothing.
 */
#include "game/legacy/popups/next_popup.hpp"

#include "engine/device/game_network.hpp"
#include "game/foundation/table_helpers.hpp"
#include "game/legacy/coins.hpp"
#include "game/legacy/content/downloader.hpp"
#include "game/legacy/file_names.hpp"
#include "game/legacy/playback/music_manager.hpp"
#include "game/legacy/state.hpp"
#include "game/screens/game/slide_out_record.hpp"
#include "game/shop/shop.hpp"
#include "game/toolkit/cover.hpp"
#include "game/toolkit/screen_helpers.hpp"
#include "game/toolkit/toolkit.hpp"
#include "game/toolkit/ui_kit.hpp"

namespace game::legacy {
namespace {

constexpr Millis fadeTime = 150ms;
constexpr Millis raysTurnTime = 15s;
constexpr int starChains = 4;

constexpr int winReward = 3;
// Offers come when the player reaches level 5, 9, 13 and so on.
constexpr int levelsBetweenOffers = 4;

void highScoreCallback(const Toolkit& kit, const GameNetworkReply& reply) {
    kit.log.print(reply.errorCode ? fmt::format("High score refused: {}", *reply.errorCode)
                                  : "High score sent");
}

}  // namespace

NextPopup::NextPopup(const Context& context, const Group& view)
    : Owner(context.kit.scheduler),
      context_(context),
      kit_(context.kit),
      group_(Group::create(view)),
      stars_(kit_, group_),
      showing_(kit_.scheduler) {
    group_.setName("nextPopup");
    group_.setAlpha(0);
    build();
}

const LayoutFrame& NextPopup::frame(std::string_view name) const {
    return kit_.layout.getFrame(name, "scripts.ui.next_popup");
}

// Without a key the text starts empty and follows no translation, because `showSong` fills it in.
Text NextPopup::createText(std::string_view frameName, const char* key) const {
    Text text =
        uiKit::createText(kit_, key != nullptr ? kit_.words.getText(key) : "", frame(frameName), group_);
    if (key != nullptr) kit_.words.addFollower(text, key);
    return text;
}

Button NextPopup::createButton(std::string_view frameName, Callback onRelease) const {
    const std::string key = frame(frameName).text("label");
    Button button = uiKit::createButton(kit_, kit_.words.getText(key), frame(frameName), group_);
    kit_.words.addFollower(button, key);
    button.onRelease(*this, std::move(onRelease));
    return button;
}

void NextPopup::build() {
    // The background takes the touches, so that none reach the game screen beneath.
    Image::create(group_, "images/bg_popupwin.png", contentBox(kit_.display)).swallowInput();
    rays_ = uiKit::createImage(frame("rays"), group_);
    uiKit::createImage(frame("glow"), group_);
    uiKit::createImage(frame("congratulations_ribbon"), group_);
    createText("congrats_txt", "congrats");
    createText("reached_txt", "reached_lvl_x");
    nextLvlTxt_ = createText("lvl_txt");
    vinyl_ = uiKit::createImage(frame("vinyl"), group_);
    titleTxt_ = createText("song_txt");
    artistTxt_ = createText("artist_txt");
    nextBtn_ = createButton("continue", [this] { continuePressed.emit(); });
    // The link is read at the press, so the button opens that of the song shown last.
    spotifyBtn_ = createButton("spotify", [this] { kit_.dialogs.openUrl(promotionalLink_); });
}

void NextPopup::appear() {
    // The answer may be checked twice, but is won once.
    if (std::exchange(context_.session.currentSceneName, ScreenTag::Win) == ScreenTag::Win) return;
    open_ = true;
    resetLevelAids();

    const Fiche* current = context_.library.currentFiche();
    // A copy, so that the song stays the same through the bookkeeping below; with no current song,
    // an empty one stands in.
    const Fiche fiche = current != nullptr ? *current : Fiche();
    showSong(fiche);
    if (context_.session.IsSoundActive) kit_.audio.play(kit_.sounds.win);
    kit_.analytics.designEvent(fmt::format("category:level:win:level{}", fiche.id));

    // If the popup is still fading out, this also drops the end of that fade, with its premium
    // offer and `closed`.
    showing_.cancelAll();
    rays_.setRotation(0);
    infiniteRotation(showing_, rays_, raysTurnTime);
    // `disappear` hides these three, so they have to be brought back for each win.
    for (const Object& part : std::initializer_list<Object>{nextLvlTxt_, nextBtn_, spotifyBtn_}) {
        part.setVisible(true);
    }
    group_.toFront();
    showing_.animate(group_, {.alpha = 1}, fadeTime, [this] {
        context_.mManager.playWholeTrack();
        nextShowVinyl();
    });

    // Done now and not after the fade, so that the win counts even if the popup is closed before
    // it has fully appeared.
    bookWin(fiche.id);
}

void NextPopup::disappear() {
    open_ = false;
    stars_.clear();
    // Stops the rays, and a fade-in still under way, whose end would start the whole track on a
    // closing popup.
    showing_.cancelAll();
    for (const Object& part : std::initializer_list<Object>{nextLvlTxt_, nextBtn_, spotifyBtn_}) {
        part.setVisible(false);
    }
    showing_.animate(group_, {.alpha = 0}, fadeTime, [this] {
        // The offer needs the session back on the `Game` scene by the time this runs, and comes
        // before listeners hear `closed`.
        offerPremium();
        closed.emit();
    });
}

void NextPopup::setLevelText(int level) {
    nextLvlTxt_.setText(kit_.words.getText("level_x") + std::to_string(level));
}

void NextPopup::setButtonsEnabled(bool enabled) {
    nextBtn_.setEnabled(enabled);
    spotifyBtn_.setEnabled(enabled);
}

// A space in the answer, not its length, selects the taller plate. On a display 320 wide the plate
// is 272 wide, and 85.3 high for two rows or 48 for one. It starts transparent, for the caller to
// reveal.
Object NextPopup::getResizableFond() const {
    const bool twoRows = kit_.firstLaunch.currentQ.find(' ') != std::string::npos;
    const double width = 0.85 * kit_.display.width();
    const Box box{kit_.display.centre().x, 0.45 * kit_.display.height(), width,
                  width * (twoRows ? 80 : 45) / 255};
    Image plate = Image::create(group_, twoRows ? "images/big_answer.png" : "images/answer.png", box);
    plate.setAlpha(0);
    return plate;
}

void NextPopup::SetHighScore(int score) const {
    const Identity& player = context_.identity;
    // Scores go to the first leaderboard only, and are dropped without a message when the player
    // is logged out or there is none.
    if (!player.loggedIntoGC || player.Leaderboards.empty()) return;
    kit_.gameNetwork.setHighScore(*this, player.Leaderboards.front(), score,
                                  [this](const GameNetworkReply& reply) { highScoreCallback(kit_, reply); });
}

void NextPopup::resetLevelAids() const {
    FirstLaunchProfile& saved = kit_.firstLaunch;
    const int playlist = saved.LAST_CATEGORY_PLAYED;
    saved.NbPlay[playlist] = 0;
    saved.IsDurationAsked[playlist] = false;
    saved.UppedDuration[playlist] = false;
    saved.NbRevealNotif[playlist] = 0;
    context_.mManager.endLevel();
}

void NextPopup::showSong(const Fiche& fiche) {
    const Song* listed = context_.library.songAt(kit_.firstLaunch.LAST_CATEGORY_PLAYED, fiche.id);
    // The library's entry is preferred for title, artist and link; the cover and the level number
    // still come from `fiche`.
    const Song& song = listed != nullptr ? *listed : fiche;
    titleTxt_.setText(song.title);
    artistTxt_.setText(song.artist);
    promotionalLink_ = song.promotionalLink;
    // The popup announces the level reached, not the one won: song 12 shows level 13.
    setLevelText(saturatingAdd(fiche.id, 1));
    showCover(fiche);
}

// Tries the shipped cover, then the one in documents, then the default; the first file that exists
// wins. The old cover must be removed first, since `tryCover` does nothing while there is one.
void NextPopup::showCover(const Fiche& fiche) {
    const LayoutFrame& place = frame("jaquette");
    const auto tryCover = [&](const FileRef& file) {
        if (!jaquette_ && kit_.files.exists(file)) jaquette_ = Image::create(group_, file, place.box());
    };
    jaquette_.remove();
    if (shipped::includes(kit_.firstLaunch.LAST_CATEGORY_PLAYED, fiche))
        tryCover(shipped::songCover(fiche.musicId));
    tryCover(documents::songCover(fiche.musicId));
    tryCover(defaultCover);

    jaquette_.setName(place.name);
    jaquette_.setMask(place.text("mask"));
    jaquette_.setMaskScale(place.number("maskScale"), place.number("maskScale"));
    // Puts the record back at the cover, from where `nextShowVinyl` slides it out again.
    vinyl_.setX(place.x);
}

void NextPopup::nextShowVinyl() {
    slideOutRecord(showing_, vinyl_);
    for (int chain = 0; chain < starChains; ++chain) stars_.addStars();
}

// Raises the level that `offerPremium` reads later: winning level 4 stores 5, which is due an
// offer. Clearing `IsPremiumAlreadyShown` allows one offer per win, and clearing `TUTORIAL_FLAG`
// lets the play button start the excerpt.
void NextPopup::bookWin(int songPosition) const {
    FirstLaunchProfile& saved = kit_.firstLaunch;
    const int playlist = saved.LAST_CATEGORY_PLAYED;
    context_.downloader.freeContent(playlist, songPosition);
    context_.coins.AddCredits(winReward, CoinSound::Silent);
    saved.level[playlist] = context_.library.levelAt(playlist) + 1;
    saved.IsPremiumAlreadyShown = false;
    saved.TUTORIAL_FLAG = false;
}

void NextPopup::offerPremium() const {
    FirstLaunchProfile& saved = kit_.firstLaunch;
    const int level = context_.library.levelAt(saved.LAST_CATEGORY_PLAYED);
    // Level 1 also leaves a remainder of 1, so it is excluded by name. Level 5 passes, as 5 % 4 is
    // 1; level 6 does not.
    if (level == 1 || level % levelsBetweenOffers != 1) return;
    if (saved.IsPremiumEnabled || saved.IsPremiumAlreadyShown) return;
    if (context_.session.currentSceneName != ScreenTag::Game) return;

    // Set before the popup opens, so that closing this one again without a new win makes no second
    // offer.
    saved.IsPremiumAlreadyShown = true;
    context_.mManager.stop();
    context_.shop.premiumPopup().appear();
}

}  // namespace game::legacy
