#include "game/screens/game/level_rules.hpp"

#include <algorithm>

#include "game/catalogue/category_state.hpp"
#include "game/foundation/profile.hpp"
#include "game/foundation/text_helpers.hpp"

namespace game {
namespace {

constexpr int quietLevels = 4;
constexpr int rhythm = 4;
/// Which level of every four brings what, as the remainder of the level's number.
constexpr int interstitialBeat = 2;
constexpr int premiumBeat = 3;

}  // namespace

Interlude interludeBefore(int level, const ProfileData& profile) {
    if (level <= quietLevels || profile.seenAd || profile.premium) return Interlude::None;
    if (level % rhythm == interstitialBeat) return Interlude::Interstitial;
    if (level % rhythm == premiumBeat) return Interlude::PremiumOffer;
    return Interlude::None;
}

int removalsAllowed(std::string_view answer, int tileCount) {
    return std::clamp(tileCount - qlen(answer), 0, CategoryState::maxRemoves);
}

}  // namespace game
