/*
 * Finds a short key in a fixed table that gives one font name for Android and one for Apple, and
 * picks between them by the running build.
 */
#include "game/foundation/font_distributor.hpp"

#include <array>

#include "game/foundation/config.hpp"
#include "game/foundation/table_helpers.hpp"

namespace game {
namespace {

struct Font {
    std::string_view key;
    const char* android;
    const char* apple;
};

constexpr std::array fonts{
    Font{"cb", "futuracb", "AvenirNextCondensed-Bold"}, Font{"m", "futuram", "AvenirNext-Medium"},
    Font{"h", "futurah", "AvenirNext-DemiBold"},        Font{"b", "futurab", "AvenirNext-Bold"},
    Font{"prem", "futurab", "AvenirNext-Bold"},
};

}  // namespace

std::string FontDistributor::getFont(std::string_view key) const {
    // Comes before the lookup, so even an unknown key gets Arial here.
    if (config_.simulator) return "Arial";
    const Font* font = findkey(fonts, &Font::key, key);
    if (font == nullptr) return {};
    return config_.apple ? font->apple : font->android;
}

}  // namespace game
