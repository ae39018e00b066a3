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

using BoardLetters = std::array<std::string, 12>;

/// A playlist as the catalogue listed it for the earlier screens, with the player's standing in it.
struct ListedPlaylist {
    /// None unless the id is fit to be part of a file name.
    static std::optional<ListedPlaylist> fromJson(const Json& record);
    Json toJson() const;

    std::string id;
    std::string name;
    std::string picto;
    std::array<std::string, 4> covers;
    std::string placeholder;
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

    int RackId = removed;
    int LetterId = 0;
    bool fixed = false;
    bool usable = false;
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
    bool TUTORIAL_FLAG = true;
    double SCRATCH_TIMER = 0;
    bool CatTouchedOnce = false;
    bool IsPremiumAlreadyShown = false;
    bool IsPremiumEnabled = false;
    bool downloadEnabled = true;
    bool rateEnabled = true;
    bool videoEnabled = true;
    bool fbShareEnabled = true;
    int VersionJson = 1;

    std::vector<ListedPlaylist> Categories;
    int LAST_CATEGORY_PLAYED = 1;
    int currentPack = 1;

    std::string currentQ = "default";
    std::string currentT = "default";
    std::optional<std::string> currentId;
    BoardLetters letters{"A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A", "A"};
    int IDNotifCallback = 1;

    ByPosition<int> level{{1, 1}};
    ByPosition<bool> UppedDuration;
    ByPosition<bool> IsDurationAsked{{1, false}};
    ByPosition<int> NbPlay{{1, 0}};
    ByPosition<int> NbRevealNotif{{1, 0}};
    ByPosition<double> previousTime;
    ByPosition<std::vector<LetterPlacement>> aCryp;
    ByPosition<BoardLetters> SaveTouchboards;  ///< Empty letters stand for no saved board.

private:
    void restore(const Json& file);
    Json prepareSave();

    Files& files_;
};

}  // namespace game
