/// The player's coins, tutorial progress and offers, kept in "quiz_profile".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "engine/core/signal.hpp"
#include "engine/device/dialogs.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

class Dictionary;
class Log;
struct Config;
struct Sounds;

/// What the file holds, with the values of a new player; the coins and the tutorial flag are `Profile`'s own.
struct ProfileData {
    int tutorialStep = 0;  ///< A `tutorial_step`.
    bool premium = false;
    bool boughtOnce = false;
    bool seenAd = false;  ///< This level has had its interstitial or its premium offer.
    std::optional<std::string> lastCategoryPlayed;  ///< None until a playlist is opened from the grid.
    WallTime lastCategoryRefresh{};

    bool downloadEnabled = true;
    bool rateEnabled = true;
    bool videoEnabled = true;
    bool fbShareEnabled = true;
    bool soundEnabled = true;
    bool sentFacebookProfile = false;
    bool oldPlayer = false;  ///< The gift to players of the first version was paid.

    // Of this run's device; written, but never read back.
    std::string country;
    std::string lang;
    int device = 1;                  ///< 2 for a tablet.
    std::optional<std::string> uid;  ///< None stands for the user 1.

    // Of an earlier level design, carried along for the file's sake.
    std::optional<bool> isLangChanged;
    int currentLevel = 0;
    int level = 0;
    int currentLevelId = 0;
    int removesUsed = 0;
    bool longerPreview = false;
    bool offered75 = false;
    bool firstPlay = true;
    bool seenFacebookTuto = false;
    Json songs = Json::array();
    Json letters = Json::array();
    Json movedLetters = Json::array();
    Json invitedFriends = Json::array();
    std::string currentQuestion = "Default";
    std::string currentAnswer = "default";
    std::string originalQuestion = "Default";
    std::string lastQuestion = "Default";
    std::optional<std::string> questionWithoutSpaces;
    std::optional<std::string> display;
    std::optional<int> preloadedLevel;
    std::optional<int> preloadedLevelId;
    int algoID = -1;
    int firstStep = 5;
    int rollmed = 3;
    int rollhard = 5;
    std::optional<std::string> gameid;
};

/// Who the player is on the social network.
struct SocialProfile {
    static SocialProfile fromJson(const Json& reply);

    std::optional<std::string> id;
    std::optional<std::string> gender;
    std::optional<std::string> birthday;  ///< Month/day/year.
};

/// What players of the first version are given, and how they are told.
inline constexpr int oldPlayerGift = 720;
Alert oldPlayerGiftAlert(const Dictionary& words);

enum class CoinSound { Play, Silent };

class Profile : public ProfileData, private Owner {
public:
    /// Loads the file, creating it on the first launch. Throws `UnreadableSave` for a file that does not
    /// read.
    Profile(const Platform& platform, const Config& config, const Log& log, const Sounds& sounds);

    /// Coins, which change only through `addCredits`.
    int credits() const { return credits_; }
    /// The amount may be negative. Tells the listeners and saves; says whether the save succeeded.
    bool addCredits(int amount, CoinSound sound = CoinSound::Play);
    void addCreditsCallback(const Owner& owner, Callback callback);

    /// Credits a store purchase and remembers its id in the same save, so that the store's second
    /// delivery of it can be told from a new one.
    bool creditTransaction(const std::string& transactionId, int amount);
    bool hasCredited(const std::string& transactionId) const;
    /// Forgets the purchases that the store no longer holds, which it can never deliver again. No save of its
    /// own.
    void forgetAllBut(const std::vector<std::string>& unfinishedPurchases);

    /// The first-run tutorial is in progress.
    bool tutorial() const { return tutorial_; }
    /// Says whether it was in progress; tells the listeners of `onTutorialEnded` if so. No save of its own.
    bool endTutorial();
    void onTutorialEnded(const Owner& owner, Callback callback);
    /// For the earlier design's change of language, which teaches the game again.
    void restartTutorial();

    void load();
    bool save();
    /// Where the file was copied, damaged, before this run started it afresh. The damaged file stays until
    /// the next save, which the start makes once every save has been read.
    const std::optional<std::string>& keptAside() const { return keptAside_; }
    /// Runs after every save that succeeds.
    void onSaved(const Owner& owner, Callback callback);

    void buyPremium();

    /// Re-arms what is offered once a level.
    void nextLevel();

    /// Offers players of the first version their one-time gift.
    void oldPlayerTest(const Dictionary& words);

    void setFbProfile(const SocialProfile& user, int friendCount);

    void setNewQuestion(const std::string& question, const std::string& displayed);
    void resetLevel();
    /// `chooseLevel` gives the id of the level with a given number.
    void preloadNextLevel(const std::function<int(int)>& chooseLevel);

private:
    Json toJson() const;
    void restore(const Json& file);
    void rearmOffers();

    const Platform& platform_;
    const Config& config_;
    const Sounds& sounds_;
    int credits_ = 0;
    bool tutorial_ = true;
    /// The oldest first. Each stays until the store has let go of its purchase, however many it holds.
    std::vector<std::string> creditedTransactions_;
    Signal<> creditsCallbacks_;
    Signal<> saved_;
    Signal<> tutorialEnded_;
    std::optional<std::string> keptAside_;
};

}  // namespace game
