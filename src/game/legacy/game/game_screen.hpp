/// The earlier game screen at work: it joins the record, the board, the jokers and the popups, and leads
/// from one level to the next.
#pragma once

#include "game/legacy/common/coin_box.hpp"
#include "game/legacy/content/level_chooser.hpp"
#include "game/legacy/game/board.hpp"
#include "game/legacy/game/board_entrance.hpp"
#include "game/legacy/game/board_targets.hpp"
#include "game/legacy/game/jokers.hpp"
#include "game/legacy/game/nudges.hpp"
#include "game/legacy/game/scenery.hpp"
#include "game/legacy/game/song_buttons.hpp"
#include "game/legacy/playback/record_player.hpp"
#include "game/legacy/popups/next_popup.hpp"

namespace game::legacy {

class CatalogueLoader;
class SaveManager;
struct Connection;

class GameScreen final : public GameControls, private Owner {
public:
    struct Context {
        const Toolkit& kit;
        Shop& shop;
        Session& session;
        const Connection& connection;
        LevelState& level;
        Offers& offers;
        const Identity& identity;
        Library& library;
        GameLink& game;
        SaveManager& saves;
        Coins& coins;
        ShopDoor& shopDoor;
        Downloader& downloader;
        LevelChooser& chooser;
        CatalogueLoader& loader;
        MusicManager& mManager;
    };

    /// Shows the level that has been chosen, as it was last saved.
    GameScreen(const Context& context, const Group& gameGroup);
    ~GameScreen() override;

    void show();
    void hide();

    void nextCall(Continuation how) override;
    void onNextBtnRelease() override;
    void RemiseEnPlaceLetters() override;
    void giveNotificationGift() override;
    void startOver() override;
    void startExcerpt() override;
    void setWinButtonsEnabled(bool enabled) override;
    bool takeBackKey() override;
    BoardSnapshot snapshot() const override { return board_.snapshot(); }

    /// Deals new letters for the answer into the profile.
    void SetLettresFromSave();

private:
    void connectParts();
    void onEveryFrame();
    void goBack();
    void buySkip();
    void onSolved();
    void RevealFromNotif();
    bool isOnScreen() const;
    int playlist() const;
    int levelNumber() const;

    bool LoadGame(LevelRequest request);
    void dealBoard();
    void showFullscreenAd();
    void startAfterAdBreak();
    void discardWonCover() const;
    void playSoon();
    void fetchAhead() const;
    void warnIfOutOfSongs();

    const Context context_;
    const Toolkit& kit_;
    FirstLaunchProfile& saved_;
    MusicManager& mManager_;

    // From the back of the screen to its front.
    RecordPlayer recordPlayer_;
    Scenery scenery_;
    SongButtons songButtons_;
    CoinBox coinBox_;
    Board board_;
    Jokers jokers_;
    NextPopup nextPopup_;

    BoardEntrance entrance_;
    BoardTargets targets_;
    Tutorial tutorial_;
    Nudges nudges_;
    Task autoplay_;
};

}  // namespace game::legacy
