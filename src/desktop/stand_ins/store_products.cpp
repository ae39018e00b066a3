/*
 * Looks an id up in one fixed table by any of its spellings, and both public functions rest on
 * that lookup. productName() words what the row gives, while storeSelling() tells which store's
 * column matched.
 */
#include "desktop/stand_ins/store_products.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace desktop {
namespace {

enum class Gives { Coins, SkipSong, Premium };

/// One thing for sale, under the id of each store and the id of the earlier screens, which neither sells.
struct Product {
    std::string_view apple;
    std::string_view google;
    std::string_view earlier;
    Gives gives;
    int coins;
};

constexpr auto products = std::to_array<Product>({
    {"credits2000", "cred2000", "credit2000", Gives::Coins, 2000},
    {"credits350", "cred350", "credit350", Gives::Coins, 350},
    {"credits720", "creds720", "credit720", Gives::Coins, 720},
    {"credits4200", "cred4200", "credit4200", Gives::Coins, 4200},
    {"credits10000", "cred10000", "credit10000", Gives::Coins, 10000},
    {"creditspromo", "credpromo", "creditpromo", Gives::Coins, 10000},
    {"nextlevel", "nextlev", "nextlevels", Gives::SkipSong, 0},
    {"premiumPL", "premium", {}, Gives::Premium, 500},
});

const Product* find(std::string_view productId) {
    // The premium row has no earlier id, so an empty id would match that empty field and pass for
    // premium.
    if (productId.empty()) return nullptr;
    const auto* const product = std::ranges::find_if(products, [&](const Product& sold) {
        return productId == sold.apple || productId == sold.google || productId == sold.earlier;
    });
    return product != products.end() ? product : nullptr;
}

}  // namespace

std::string productName(const SheetWords& words, std::string_view productId) {
    const Product* const product = find(productId);
    if (product == nullptr) return std::string(productId);
    switch (product->gives) {
        case Gives::Coins:
            return words.coins(product->coins);
        case Gives::SkipSong:
            return std::string(words.skipSong);
        case Gives::Premium:
            // The 500 coins are worded first and then set into the premium pattern.
            return fmt::format(fmt::runtime(words.premium), words.coins(product->coins));
    }
    // Reached only if `gives` holds none of the named values, since each case returns.
    return std::string(productId);
}

std::string_view storeSelling(std::string_view productId) {
    const Product* const product = find(productId);
    // `credit350` is thus named as 350 coins by productName() but has no store here.
    if (product == nullptr || productId == product->earlier) return {};
    // Past the check above, an id that is not the apple one must be the google one.
    return productId == product->apple ? "apple" : "google";
}

}  // namespace desktop
