/// What comes before a level, and which jokers it allows.
#pragma once

#include <string_view>

namespace game {

struct ProfileData;

enum class Interlude { None, Interstitial, PremiumOffer };

/// From the fifth level on, every four levels bring an interstitial and then the premium offer.
Interlude interludeBefore(int level, const ProfileData& profile);

/// How often the remove joker serves on an answer. The answer's spaces count as letters here.
int removalsAllowed(std::string_view answer, int tileCount);

}  // namespace game
