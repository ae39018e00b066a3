/*
 * Runs the reveal, remove and duration jokers from button press to payment. Outside the tutorial a
 * press only opens the shared popup, and its usePressed signal leads through use to the joker
 * itself, where the price is checked and taken. In the tutorial the reveal and remove buttons skip
 * the popup and the payment. The profile remembers for which playlists the longer excerpt was
 * bought, while the board decides whether anything can still be removed.
 */
#include "game/legacy/game/jokers.hpp"

#include <fmt/format.h>

#include "engine/device/analytics.hpp"
#include "game/legacy/coins.hpp"
#include "game/legacy/common/shop_door.hpp"
#include "game/legacy/game/board.hpp"
#include "game/legacy/library.hpp"
#include "game/legacy/playback/music_manager.hpp"
#include "game/legacy/playback/record_player.hpp"
#include "game/legacy/state.hpp"
#include "game/shop/shop.hpp"
#include "game/toolkit/toolkit.hpp"

namespace game::legacy {
namespace {

/// With this many coins any joker's popup opens; its own price is asked only when it is used.
constexpr int coinsToAsk = RevealPrice;

// Both pictures come from one name: "btn_reveal_orange" gives images/btn_reveal_orange.png and
// images/btn_reveal_orange_hover.png.
QuizBtn jokerButton(const Toolkit& kit, const Group& view, int row, const std::string& image) {
    return {kit.words,
            view,
            {.box = boardCell(kit, row, tilesPerRow),
             .defaultFile = "images/" + image + ".png",
             .overFile = "images/" + image + "_hover.png"}};
}

}  // namespace

// The buttons are built from kit_ and the popup too, so kit_ must stay declared before them in the
// class.
Jokers::Jokers(const Context& context, const Group& view, Button durationBtn)
    : Owner(context.kit.scheduler),
      context_(context),
      kit_(context.kit),
      board_(context.board),
      revealButton_(jokerButton(kit_, view, 0, "btn_reveal_orange")),
      giftButton_(jokerButton(kit_, view, 1, "btn_remove_blue")),
      durationBtn_(std::move(durationBtn)),
      bonusPopup_(kit_, context.mManager) {
    revealButton_.btn().setName("revealButton");
    giftButton_.btn().setName("giftButton");
    revealButton_.btn().onRelease(*this, [this] { onRevealRelease(); });
    giftButton_.btn().onRelease(*this, [this] { onRemoveRelease(); });
    durationBtn_.onRelease(*this, [this] { onDurationRelease(); });
    updateDurationButton();

    view.insert(bonusPopup_.group());
    bonusPopup_.usePressed.connect(*this, [this](Joker kind) { use(kind); });
    bonusPopup_.closePressed.connect(*this, [this] { CloseBonusPopup(); });
    // Gives back the touch that onRevealRelease took from the record player, and dims the duration
    // button if the joker was just bought.
    bonusPopup_.closed.connect(*this, [this] {
        updateDurationButton();
        context_.recordPlayer.setTouchable(true);
    });
    // The music manager can open the popup by itself; this way skips the coin check of
    // onDurationRelease, and the price is asked on use.
    context_.mManager.durationOffered.connect(*this, [this] { offer(Joker::Duration); });
}

void Jokers::run() {
    revealButton_.run();
    giftButton_.run();
}

void Jokers::updateRemoveButton() const {
    setAvailable(giftButton_.btn(), board_.CanRemove());
}

// Only ever takes away: a button that is already dim is not lit again for the remove joker, which
// is left to updateRemoveButton.
void Jokers::dimSpent() {
    updateDurationButton();
    if (!board_.CanRemove()) updateRemoveButton();
    if (lookup(kit_.firstLaunch.previousTime, playlist()) > FirstLaunchProfile::defaultExcerptSeconds) {
        bonusPopup_.setUsable(Joker::Duration, false);
    }
}

void Jokers::present() {
    dimSpent();
    // In the tutorial no button is lit from here.
    if (inTutorial()) return;
    updateRemoveButton();
    if (context_.coins.credits() >= RevealPrice) setAvailable(revealButton_.btn(), true);
}

// Lights buttons but never dims them, so one the player cannot afford keeps the state it had.
void Jokers::renew() {
    bonusPopup_.setUsable(Joker::Remove, true);
    bonusPopup_.setUsable(Joker::Duration, true);
    if (context_.coins.credits() >= RevealPrice) setAvailable(revealButton_.btn(), true);
    if (context_.coins.credits() >= RemovePrice) setAvailable(giftButton_.btn(), true);
}

void Jokers::onRevealRelease() {
    if (inTutorial()) return RevealLetter();
    kit_.analytics.designEvent("click:revealletter");
    if (board_.movingLetters()) return;
    context_.recordPlayer.setTouchable(false);
    if (context_.coins.credits() < coinsToAsk) return context_.shopDoor.notEnoughCoins(*this);
    offer(Joker::Reveal);
}

void Jokers::onRemoveRelease() {
    if (inTutorial()) {
        RemoveLetters();
        // Sent after the removal, so listeners find the board already changed.
        board_.stepDone.emit(TutorialStep::Remove);
        return;
    }
    kit_.analytics.designEvent("click:deleteletter");
    if (board_.movingLetters() || !board_.CanRemove()) return;
    if (context_.coins.credits() < coinsToAsk) return context_.shopDoor.notEnoughCoins(*this);
    offer(Joker::Remove);
}

void Jokers::onDurationRelease() {
    if (context_.coins.credits() < coinsToAsk) return context_.shopDoor.notEnoughCoins(*this);
    // The longer excerpt is bought once per playlist; a second press does nothing.
    if (lookup(kit_.firstLaunch.UppedDuration, playlist())) return;
    kit_.firstLaunch.IsDurationAsked[playlist()] = true;
    context_.mManager.stop();
    offer(Joker::Duration);
}

void Jokers::offer(Joker kind) {
    bonusPopup_.appear(kind);
    // Needed at each opening, because renew marks the remove joker usable without asking the
    // board.
    if (!board_.CanRemove()) bonusPopup_.setUsable(Joker::Remove, false);
}

void Jokers::use(Joker kind) {
    switch (kind) {
        case Joker::Reveal:
            return RevealLetter();
        case Joker::Remove:
            return RemoveLetters();
        case Joker::Duration:
            return UpPreviewLength();
    }
}

void Jokers::RevealLetter(std::optional<int> slot) {
    // A refused press ends here, before anything is reported or charged.
    if (!context_.shopDoor.shop().acceptPress()) return;
    if (!inTutorial()) {
        // Reported before the balance is checked, so uses that fail for lack of coins are counted
        // too.
        reportUse("reveal letter");
        if (!canPay(RevealPrice)) return;
    }
    const bool revealed = board_.reveal(slot);
    // Paid only after the board has revealed a letter, so a reveal that finds nothing to do costs
    // nothing.
    if (revealed && !slot && !inTutorial()) context_.coins.AddCredits(-RevealPrice, CoinSound::Silent);
    CloseBonusPopup();
}

void Jokers::RemoveLetters() {
    if (!context_.shopDoor.shop().acceptPress()) return;
    if (!inTutorial()) {
        reportUse("delete letter");
        if (!canPay(RemovePrice)) return;
        context_.coins.AddCredits(-RemovePrice, CoinSound::Silent);
    }
    board_.removeFillers();
    CloseBonusPopup();
}

// Unlike the other two jokers, this one has no free use in the tutorial.
void Jokers::UpPreviewLength() {
    if (!context_.shopDoor.shop().acceptPress()) return;
    MusicManager& mManager = context_.mManager;
    // Without an excerpt there is nothing to lengthen, so the player is told before any coins are
    // taken.
    if (!mManager.hasExcerpt()) return kit_.cAlert.pop(kit_.words.getText("music_once"));
    if (!canPay(LengthPrice)) return;

    context_.coins.AddCredits(-LengthPrice, CoinSound::Silent);
    // Must be set before the popup closes, because the closed handler reads it to dim the duration
    // button.
    kit_.firstLaunch.UppedDuration[playlist()] = true;
    // The excerpt is stopped before its length changes and started again at the end, so the player
    // hears the longer version straight away.
    mManager.stop();
    mManager.fullDuration();
    bonusPopup_.setUsable(Joker::Duration, false);
    CloseBonusPopup();
    mManager.start();
}

void Jokers::CloseBonusPopup() {
    // In the tutorial the jokers run without the popup, so it may not be open here.
    if (bonusPopup_.isOpen()) bonusPopup_.disappear();
    updateRemoveButton();
}

void Jokers::updateDurationButton() const {
    setAvailable(durationBtn_, !lookup(kit_.firstLaunch.UppedDuration, playlist()));
}

/// Tells the player when they cannot.
bool Jokers::canPay(int price) const {
    if (context_.coins.credits() >= price) return true;
    context_.shopDoor.notEnoughCoinsForJoker();
    return false;
}

// The event joins joker, playlist name and level, as in "delete letter:Rock:lvl12"; the name stays
// empty if the playlist is not listed.
void Jokers::reportUse(std::string_view joker) const {
    const ListedPlaylist* listed = context_.library.playlistAt(playlist());
    kit_.analytics.designEvent(fmt::format("{}:{}:lvl{}", joker, listed != nullptr ? listed->name : "",
                                           context_.library.levelAt(playlist())));
}

// Read from the profile at each call, so prices, flags and reports follow a change of playlist.
int Jokers::playlist() const {
    return kit_.firstLaunch.LAST_CATEGORY_PLAYED;
}

bool Jokers::inTutorial() const {
    return kit_.firstLaunch.TUTORIAL_FLAG;
}

}  // namespace game::legacy
