/// The string table: every text that the player reads, by key, in the player's language.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/display/text.hpp"
#include "engine/widgets/button.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

class Log;

class Dictionary {
public:
    /// `profileLang` is the profile's language, and `lang` that of the earlier screens, which `changeLang`
    /// sets. A language without a table gets English.
    Dictionary(const Files& files, const Log& log, const std::string& profileLang, std::string& lang);

    /// The key itself when the table lacks it, and nothing for no key.
    std::string getText(std::string_view key) const;

    /// Has the text translated again when the language changes.
    void addFollower(const Text& text, std::string key);
    void addFollower(const Button& button, std::string key);

    /// Reads the table of the profile's language again.
    void update();
    void changeLang(std::string language);
    static std::array<std::string_view, 14> getPossibleLanguages();

    /// Lets the owners of labels that are too long in some languages adjust them; they get `lang`.
    void ManageTradExceptions() const;
    void onTradExceptions(const Owner& owner, std::function<void(const std::string&)> adjust);

private:
    struct Follower {
        Text object;
        std::string sentence;
    };

    void load(const std::string& language);

    const Files& files_;
    const Log& log_;
    const std::string& profileLang_;
    std::string& lang_;
    std::map<std::string, std::string, std::less<>> data_;
    std::vector<Follower> followers_;
    Signal<const std::string&> tradExceptions_;
};

}  // namespace game
