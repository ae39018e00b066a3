/// "quiz_profil", the save file of the earlier screens. Every first launch writes it, which fixes the country
/// and the language that the maker's service and the shop go by.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

/// By playlist position, counted from 1.
template <typename Value>
using ByPosition = std::map<int, Value>;

/// What the list holds at `position`, or `fallback` where it holds nothing. Reads go through this: a map's
/// `operator[]` adds the entry that it is asked for, and the next save would write it.
template <typename Value>
Value lookup(const ByPosition<Value>& values, int position, Value fallback = {}) {
    const auto found = values.find(position);
    return found != values.end() ? found->second : fallback;
}

using BoardLetters = std::array<std::string, 12>;

/// A playlist as the catalogue listed it for the earlier screens, with the player's standing in it.
struct ListedPlaylist {
    /// None unless the id is fit to be part of a file name.
    static std::optional<ListedPlaylist> fromJson(const Json& record);
    Json toJson() const;

    std::string id;
    std::string name;
    std::string picto;  ///< The address of the icon beside its name.
    std::array<std::string, 4> covers;
    std::string placeholder;  ///< The address of its tile's picture.
    std::string preview_url;
    int price = 0;
    std::optional<double> discounted_price;
    std::optional<bool> is_available;
    bool locked = true;
    bool finished = false;
};

/// Where one tile of a saved board lies.
struct LetterPlacement {
    static constexpr int removed = -1;

    int RackId = removed;  ///< The slot, from 1.
    int LetterId = 0;      ///< The tile, from 0.
    bool fixed = false;    ///< It sits in a slot.
    bool usable = false;   ///< False once the remove joker has taken it.
    bool revealed = false;
};

class FirstLaunchProfile {
public:
    static constexpr double defaultExcerptSeconds = 10;

    /// Loads at once, so that nothing is built on the present locale by mistake.
    FirstLaunchProfile(Files& files, const DeviceInfo& device);

    /// Reads the file, or writes it when there is none yet.
    void loadProfil();
    void SaveProfile();
    /// Saves the board of the earlier game screen as well, and gives what was written.
    std::string saveWithBoard(Json rack);

    /// Gives every listed playlist an entry in each list.
    void Securites();

    std::string myCountry;
    std::string lang;
    int credits = 30000;
    bool TUTORIAL_FLAG = true;           ///< The tutorial is still to be done.
    double SCRATCH_TIMER = 0;            ///< Grows while the record is scratched.
    bool CatTouchedOnce = false;         ///< The player has tapped a playlist at least once.
    bool IsPremiumAlreadyShown = false;  ///< Since the last win.
    bool IsPremiumEnabled = false;
    bool downloadEnabled = true;
    bool rateEnabled = true;
    bool videoEnabled = true;
    bool fbShareEnabled = true;
    int VersionJson = 1;  ///< Of the file's format.

    std::vector<ListedPlaylist> Categories;
    int LAST_CATEGORY_PLAYED = 1;  ///< A position in `Categories`, from 1.
    int currentPack = 1;

    std::string currentQ = "default";      ///< The answer of the level in play.
    std::string currentT = "default";      ///< What that answer is: "artist" or "song".
    std::optional<std::string> currentId;  ///< That level's song.
    BoardLetters letters{"A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A"};
    int IDNotifCallback = 1;  ///< The slot whose letter a reminder has promised.

    ByPosition<int> level{{1, 1}};
    ByPosition<bool> UppedDuration;                  ///< The longer excerpt was bought in this level.
    ByPosition<bool> IsDurationAsked{{1, false}};    ///< It was offered.
    ByPosition<int> NbPlay{{1, 0}};                  ///< Times the excerpt ran to its end.
    ByPosition<int> NbRevealNotif{{1, 0}};           ///< Free letters from reminders.
    ByPosition<double> previousTime;                 ///< The excerpt's length, in seconds.
    ByPosition<std::vector<LetterPlacement>> aCryp;  ///< Where the tiles of the saved board lie.
    ByPosition<BoardLetters> SaveTouchboards;        ///< Empty letters stand for no saved board.

private:
    void restore(const Json& file);
    Json prepareSave();

    Files& files_;
};

}  // namespace game
