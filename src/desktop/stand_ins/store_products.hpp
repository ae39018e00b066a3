/// The products that the stores hold for the game, under the names that the player knows them by.
#pragma once

#include <string>
#include <string_view>

#include "desktop/stand_ins/sheet_words.hpp"

namespace desktop {

/// A pack by its coins, the skip and the premium upgrade by what they give; an unknown product by its id.
std::string productName(const SheetWords& words, std::string_view productId);

/// "apple" or "google", whichever sells the product; empty for an id that neither sells.
std::string_view storeSelling(std::string_view productId);

}  // namespace desktop
