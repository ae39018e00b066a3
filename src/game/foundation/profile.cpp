/*
 * Keeps the player's state in memory and moves it to and from one JSON file. Loading goes through
 * `readSave` and `restore`, and saving rebuilds the whole file with `toJson`, then tells the
 * listeners. Coins, questions and level resets save at once. `endTutorial`, `restartTutorial`,
 * `forgetAllBut`, `buyPremium` and `nextLevel` change memory only, so their effect reaches the
 * file with the next save. The public fields can be set directly, and they too wait for a save.
 */
#include "game/foundation/profile.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/device/analytics.hpp"
#include "engine/device/device_info.hpp"
#include "engine/device/dialogs.hpp"
#include "engine/device/files.hpp"
#include "game/foundation/config.hpp"
#include "game/foundation/dictionary.hpp"
#include "game/foundation/json_fields.hpp"
#include "game/foundation/log.hpp"
#include "game/foundation/saves.hpp"
#include "game/foundation/sounds.hpp"
#include "game/foundation/table_helpers.hpp"
#include "game/foundation/text_helpers.hpp"
#include "game/foundation/tutorial_step.hpp"

namespace game {
namespace {

constexpr int debugCredits = 300;

/// The plain fields that come back from the file at every start.
void eachRestoredField(auto& profile, const auto& visit) {
    // The writer and the reader both walk this one list, so a key cannot differ between them. A
    // field that has to survive a restart belongs here, and renaming a key drops the value in
    // existing files.
    visit("premium", profile.premium);
    visit("downloadEnabled", profile.downloadEnabled);
    visit("rateEnabled", profile.rateEnabled);
    visit("videoEnabled", profile.videoEnabled);
    visit("fbShareEnabled", profile.fbShareEnabled);
    visit("sentFacebookProfile", profile.sentFacebookProfile);
    visit("oldPlayer", profile.oldPlayer);
    visit("isLangChanged", profile.isLangChanged);
    visit("currentLevel", profile.currentLevel);
    visit("level", profile.level);
    visit("currentLevelId", profile.currentLevelId);
    visit("removesUsed", profile.removesUsed);
    visit("longerPreview", profile.longerPreview);
    visit("offered75", profile.offered75);
    visit("firstPlay", profile.firstPlay);
    visit("seenFacebookTuto", profile.seenFacebookTuto);
    visit("currentQuestion", profile.currentQuestion);
    visit("currentAnswer", profile.currentAnswer);
    visit("algoID", profile.algoID);
    visit("firstStep", profile.firstStep);
    visit("rollmed", profile.rollmed);
    visit("rollhard", profile.rollhard);
    visit("gameid", profile.gameid);
}

// Kept apart from the plain fields because only the writing side treats them alike: `restoreData`
// rebuilds each list as a new array from the entries it finds.
void eachList(auto& profile, const auto& visit) {
    visit("songs", profile.songs);
    visit("letters", profile.letters);
    visit("movedLetters", profile.movedLetters);
    visit("invitedFriends", profile.invitedFriends);
}

/// The file and the analytics service both take the number 1 for a missing id.
Json textOrOne(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(1);
}

// Being listed in this object does not bring a field back at the next start. `restoreData` reads
// only the two `lastCategory` keys of it; the visitors below add the keys that are restored.
Json dataToJson(const ProfileData& profile) {
    Json file = Json::object({
        {"tutorialStep", profile.tutorialStep},
        {"boughtOnce", profile.boughtOnce},
        {"seenAd", profile.seenAd},
        {"lastCategoryPlayed", textOrOne(profile.lastCategoryPlayed)},
        {"lastCategoryRefresh", profile.lastCategoryRefresh.time_since_epoch().count()},
        {"soundEnabled", profile.soundEnabled},
        {"country", profile.country},
        {"lang", profile.lang},
        {"device", profile.device},
        {"uid", textOrOne(profile.uid)},
        {"originalQuestion", profile.originalQuestion},
        {"lastQuestion", profile.lastQuestion},
        {"questionWithoutSpaces", profile.questionWithoutSpaces},
        {"display", profile.display},
        {"preloadedLevel", profile.preloadedLevel},
        {"preloadedLevelId", profile.preloadedLevelId},
        // Keys of the file that never change and are never read.
        {"algoUsed", -1},
        {"lastLevelTime", 0},
        {"userId", 0},
        {"langChanged", false},
        {"crossPromoCached", false},
    });
    eachRestoredField(profile, FieldWriter{file});
    eachList(profile, FieldWriter{file});
    return file;
}

void restoreData(ProfileData& profile, const Json& file) {
    // What an older file means by leaving a key out.
    profile.currentLevel = profile.level = profile.currentLevelId = 1;

    eachRestoredField(profile, FieldReader{file});
    eachList(profile, [&](const char* key, Json& list) { list = Json::array(file[key].items()); });
    // The number 1, written for a missing id, is not a text, so it comes back as none.
    profile.lastCategoryPlayed = file["lastCategoryPlayed"].text();
    // A missing, unreadable or negative time becomes 0, the clock's epoch, so the category counts
    // as refreshed long ago.
    const auto refreshed = std::max<std::int64_t>(file["lastCategoryRefresh"].integer64().value_or(0), 0);
    profile.lastCategoryRefresh = WallTime(std::chrono::seconds(refreshed));
}

/// A list with anything but texts in it is not trusted at all.
std::vector<std::string> transactionIds(const Json& list) {
    std::vector<std::string> ids;
    for (const Json& entry : list.items()) {
        auto id = entry.text();
        if (!id) return {};
        ids.push_back(std::move(*id));
    }
    return ids;
}

// An empty optional equals neither word, so a missing gender ends as "unknown", like any other
// value.
std::string genderCode(const std::optional<std::string>& gender) {
    if (gender == "male") return "M";
    return gender == "female" ? "F" : "unknown";
}

}  // namespace

SocialProfile SocialProfile::fromJson(const Json& reply) {
    return {reply["id"].textOrNumber(), reply["gender"].text(), reply["birthday"].text()};
}

Profile::Profile(const Platform& platform, const Config& config, const Log& log, const Sounds& sounds)
    : Owner(platform.scheduler), platform_(platform), config_(config), sounds_(sounds) {
    // Set before `load`, because a first launch writes the file at once and the locale has to be
    // in it. `restore` leaves both fields alone, so the device's current locale wins over the
    // saved one.
    country = localeCode(platform.device.country);
    lang = localeCode(platform.device.language);
    load();
    log("PROFILE", "Lang: " + lang + " - Country: " + country);
}

// The new balance is in place before the listeners run, and they run before the save, so a profile
// field they change goes into the same file. When the save fails the balance stays changed in
// memory. The sum stops only at the ends of int: 50 coins and an amount of -80 give -30, so a
// caller that spends has to check `credits` first.
bool Profile::addCredits(int amount, CoinSound sound) {
    credits_ = saturatingAdd(credits_, amount);
    if (amount > 0 && sound == CoinSound::Play && soundEnabled) platform_.audio.play(sounds_.coin);
    creditsCallbacks_.emit();
    return save();
}

void Profile::addCreditsCallback(const Owner& owner, Callback callback) {
    creditsCallbacks_.connect(owner, std::move(callback));
}

// The id is stored first because `addCredits` does the saving, which puts the coins and the id in
// one write. The test only keeps the list free of duplicates; the coins are added either way, so a
// caller asks `hasCredited` before crediting a delivery.
bool Profile::creditTransaction(const std::string& transactionId, int amount) {
    if (!hasCredited(transactionId)) creditedTransactions_.push_back(transactionId);
    return addCredits(amount);
}

bool Profile::hasCredited(const std::string& transactionId) const {
    return std::ranges::find(creditedTransactions_, transactionId) != creditedTransactions_.end();
}

// The ids that stay keep their order. An empty argument forgets them all.
void Profile::forgetAllBut(const std::vector<std::string>& unfinishedPurchases) {
    std::erase_if(creditedTransactions_, [&](const std::string& id) {
        return std::ranges::find(unfinishedPurchases, id) == unfinishedPurchases.end();
    });
}

bool Profile::endTutorial() {
    // The flag is cleared before the listeners run, so one that calls this method again gets false
    // and starts no second round.
    if (!std::exchange(tutorial_, false)) return false;
    tutorialEnded_.emit();
    return true;
}

void Profile::onTutorialEnded(const Owner& owner, Callback callback) {
    tutorialEnded_.connect(owner, std::move(callback));
}

void Profile::restartTutorial() {
    tutorial_ = true;
    tutorialStep = tutorial_step::tapRecord;
}

// A whole file is restored and a missing one is created at once. After a damaged one the defaults
// stay and nothing is written here, which leaves the original in place for now. An
// `UnreadableSave` passes straight through to the caller, before any field has changed.
void Profile::load() {
    const FileRef file = inDocuments(config_.profileName);
    StoredSave stored = readSave(platform_.files, file);
    keptAside_ = std::move(stored.keptAside);
    if (stored.content.isObject()) {
        restore(stored.content);
        // A debug run with a readable file starts from 300 coins whatever the file says, and its
        // next save writes the new balance over the old.
        if (config_.debug) credits_ = debugCredits;
    } else if (!keptAside_) {
        save();
    }
    // Follows both branches since the two fields are not restored: each run starts from the same
    // step, whatever the file holds.
    tutorialStep = tutorial_step::tapRecord;
    seenAd = true;  // Nothing interrupts the player before the run's first win.
}

// Listeners hear only of writes that succeeded. One that saves in turn would set off another round
// of calls.
bool Profile::save() {
    if (!platform_.files.writeJson(inDocuments(config_.profileName), toJson())) return false;
    saved_.emit();
    return true;
}

void Profile::onSaved(const Owner& owner, Callback callback) {
    saved_.connect(owner, std::move(callback));
}

Json Profile::toJson() const {
    Json file = dataToJson(*this);
    file.set("credits", credits_);
    file.set("tutorial", tutorial_);
    Json ids = Json::array();
    for (const std::string& id : creditedTransactions_) ids.push(id);
    file.set("creditedTransactions", std::move(ids));
    return file;
}

// Reads the private fields here because `restoreData` sees only the public ones. Coins that are
// missing or make no number keep their present value, and a negative amount such as -30 becomes 0.
void Profile::restore(const Json& file) {
    restoreData(*this, file);
    // Coins written as a text, by hand or by another tool, are still the player's coins.
    credits_ = std::max(file["credits"].integerOrNumericText().value_or(credits_), 0);
    // An older file that leaves it out belongs to a player who has played.
    tutorial_ = file["tutorial"].boolean().value_or(false);
    creditedTransactions_ = transactionIds(file["creditedTransactions"]);
}

void Profile::buyPremium() {
    premium = true;
}

void Profile::nextLevel() {
    removesUsed = 0;
    longerPreview = false;
    seenAd = false;
    rearmOffers();
}

void Profile::oldPlayerTest(const Dictionary& words) {
    const FileRef marker = inDocuments(config_.questionsFile);
    // The gift needs both the unset flag and the marker file, so either one alone is enough to
    // stop a second offer.
    if (oldPlayer || !platform_.files.exists(marker)) return;

    // The marker goes last, so that a run that ends early offers the gift again.
    platform_.dialogs.showAlert(*this, oldPlayerGiftAlert(words), [this, marker](int) {
        // Set before `addCredits`, whose save then holds the flag and the coins together. If that
        // save fails the marker stays and a later run can offer the gift again, while the flag in
        // memory stops a repeat in this run.
        oldPlayer = true;
        if (addCredits(oldPlayerGift)) platform_.files.remove(marker);
    });
}

Alert oldPlayerGiftAlert(const Dictionary& words) {
    return {words.getText("title_720cred"), words.getText("body_720cred"), {"Ok"}};
}

void Profile::setFbProfile(const SocialProfile& user, int friendCount) {
    // `qsub` counts from 1 and "MM/DD/" takes six characters, so the year in "04/15/1990" starts
    // at the 7th. A birthday without a year, such as "04/15", gives an empty text.
    constexpr int yearStart = 7;  // After "MM/DD/".
    platform_.analytics.userEvent(Json::object({
        {"user_id", textOrOne(uid)},
        {"facebook_id", user.id},
        {"build", 1},
        {"gender", genderCode(user.gender)},
        {"birth_year", user.birthday ? qsub(*user.birthday, yearStart) : "unknown"},
        {"friend_count", friendCount},
    }));
    sentFacebookProfile = true;
}

// Derives the other forms from the question: "Let it be" gives "Letitbe" without spaces and
// "LETITBE" as the answer to spell. Set the question through here, or the forms no longer match.
void Profile::setNewQuestion(const std::string& question, const std::string& displayed) {
    currentQuestion = originalQuestion = lastQuestion = question;
    questionWithoutSpaces = withoutSpaces(question);
    currentAnswer = spelling(question);
    display = displayed;
    save();
}

// With `currentLevel` back at 0, the next `preloadNextLevel` asks for level 1. Coins, premium and
// the tutorial are untouched.
void Profile::resetLevel() {
    currentQuestion = currentAnswer = "default";
    movedLetters = letters = Json::array();
    removesUsed = currentLevel = 0;
    firstPlay = true;
    rearmOffers();
    save();
}

void Profile::preloadNextLevel(const std::function<int(int)>& chooseLevel) {
    // At the largest int the number stays where it is instead of overflowing.
    preloadedLevel = saturatingAdd(currentLevel, 1);
    preloadedLevelId = chooseLevel(*preloadedLevel);
    save();
}

// Leaves `rateEnabled` out, so that offer stays as it was from level to level. Does not save.
void Profile::rearmOffers() {
    fbShareEnabled = videoEnabled = downloadEnabled = true;
}

}  // namespace game
