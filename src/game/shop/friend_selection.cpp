/*
 * Keeps the full list of friends, the part that the search lets through, and the ids selected from
 * that part. Searching always starts from the full list, so a shorter text brings friends back,
 * though not their selection. Ids are held once each, which lets `allSelected` compare sizes.
 */
#include "game/shop/friend_selection.hpp"

#include <algorithm>
#include <set>

#include "engine/core/utf8.hpp"
#include "game/foundation/text_helpers.hpp"

namespace game {
namespace {

// The letters beyond a to z of the game's languages and their neighbours. Each takes two bytes, so a capital
// and its small letter lie at the same offset.
constexpr std::string_view capitals = "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÑÒÓÔÕÖØŒÙÚÛÜÝŸАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
// Must keep the order of `capitals`, letter for letter; the assertion below compares no more than
// the lengths.
constexpr std::string_view smallLetters = "àáâãäåæçèéêëìíîïñòóôõöøœùúûüýÿабвгдеёжзийклмнопрстуфхцчшщъыьэюя";
static_assert(capitals.size() == smallLetters.size());

// Folds a text for comparison. "É" lies at byte 18 of `capitals`, and the two bytes at 18 of
// `smallLetters` are "é". A character that is not found stays as it is.
std::string searchForm(std::string_view text) {
    std::string folded;
    for (const std::string& character : utf8::characters(lowerCase(text))) {
        const auto at = capitals.find(character);
        folded += at == std::string_view::npos ? character : smallLetters.substr(at, character.size());
    }
    return folded;
}

}  // namespace

FriendSelection::FriendSelection(std::vector<SocialFriend> friends) : friends_(std::move(friends)) {
    std::ranges::stable_sort(friends_, {}, &SocialFriend::name);
    // Filled before `selectAll`, which goes through this list and would otherwise select nobody.
    editableFriends_ = friends_;
    selectAll(true);
}

bool FriendSelection::isSelected(const std::string& id) const {
    return std::ranges::find(selectedIds_, id) != selectedIds_.end();
}

void FriendSelection::select(const std::string& id, bool selected) {
    if (!selected) {
        std::erase(selectedIds_, id);
    } else if (!isSelected(id)) {
        selectedIds_.push_back(id);
    }
}

void FriendSelection::selectAll(bool selected) {
    for (const SocialFriend& person : editableFriends_) select(person.id, selected);
}

// An empty text is found in every name, so it lists everyone again.
void FriendSelection::search(std::string_view text) {
    const std::string wanted = searchForm(text);
    // The views point into the ids of `friends_`, which does not change during the search.
    std::set<std::string_view> listed;
    editableFriends_.clear();
    for (const SocialFriend& person : friends_) {
        if (searchForm(person.name).find(wanted) == std::string::npos) continue;
        editableFriends_.push_back(person);
        listed.insert(person.id);
    }
    std::erase_if(selectedIds_, [&](const std::string& id) { return !listed.contains(id); });
}

}  // namespace game
