/*
 * Holds one language's table of texts in memory and answers lookups from it. Texts registered as
 * followers are kept with their keys, so that changeLang can load the table again, set their words
 * anew, and then let the listeners of the trad exceptions adjust their labels.
 */
#include "game/foundation/dictionary.hpp"

#include <fmt/core.h>

#include "engine/device/files.hpp"
#include "game/foundation/log.hpp"
#include "game/foundation/text_helpers.hpp"

namespace game {
namespace {

std::string tableFile(std::string_view language) {
    return fmt::format("data/strings_{}.json", language);
}

}  // namespace

Dictionary::Dictionary(const Files& files, const Log& log, const std::string& profileLang, std::string& lang)
    : files_(files), log_(log), profileLang_(profileLang), lang_(lang) {
    load(lowerCase(profileLang));
}

std::string Dictionary::getText(std::string_view key) const {
    if (key.empty()) return {};
    if (const auto found = data_.find(key); found != data_.end()) return found->second;
    // A missing key is logged and returned as the text, so the gap shows on screen.
    log_.missingAsset(fmt::format("string {}", key));
    return std::string(key);
}

void Dictionary::addFollower(const Text& text, std::string key) {
    // Some popups register their texts each time they open.
    std::erase_if(followers_, [&](const Follower& follower) {
        // Drops empty handles and exact repeats. The same text under another key stays, and the
        // later entry wins in changeLang.
        return !follower.object || (follower.object == text && follower.sentence == key);
    });
    followers_.push_back({text, std::move(key)});
}

void Dictionary::addFollower(const Button& button, std::string key) {
    addFollower(button.label(), std::move(key));
}

void Dictionary::update() {
    std::string language = lowerCase(profileLang_);
    if (language == "mo") language = "se";
    log_.print("lPath = " + tableFile(language));
    load(language);
}

// The table follows the profile's language, not this argument, so the profile must already hold
// the new one.
void Dictionary::changeLang(std::string language) {
    lang_ = std::move(language);
    update();
    for (const Follower& follower : followers_) follower.object.setText(getText(follower.sentence));
    // Runs last, so that listeners measure labels that already hold the new texts.
    ManageTradExceptions();
}

std::array<std::string_view, 14> Dictionary::getPossibleLanguages() {
    return {"Brasil", "Deutschland", "Danmark", "España",   "Suomi",  "France", "Great Britain",
            "Italia", "Nederland",   "Norge",   "Portugal", "Россия", "Mocka",  "USA"};
}

void Dictionary::ManageTradExceptions() const {
    tradExceptions_.emit(lang_);
}

void Dictionary::onTradExceptions(const Owner& owner, std::function<void(const std::string&)> adjust) {
    tradExceptions_.connect(owner, std::move(adjust));
}

void Dictionary::load(const std::string& language) {
    Json table = files_.readJson(tableFile(language));
    if (!table.isObject()) table = files_.readJson(tableFile("en"));
    if (!table.isObject()) return;

    // The old texts go only once a table has been read, so they survive when English cannot be
    // read either.
    data_.clear();
    for (const auto& [key, value] : table.members()) {
        if (auto text = value.text()) data_.emplace(key, std::move(*text));
    }
}

}  // namespace game
