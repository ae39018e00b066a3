#include "desktop/stand_ins/store_products.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace desktop {
namespace {

enum class Gives { Coins, SkipSong, Premium };

struct Product {
    std::string_view id;
    Gives gives;
    int coins;
};

// Both stores, and the ids of the earlier screens too.
constexpr auto products = std::to_array<Product>({
    {"credits2000", Gives::Coins, 2000},   {"cred2000", Gives::Coins, 2000},
    {"credit2000", Gives::Coins, 2000},    {"credits350", Gives::Coins, 350},
    {"cred350", Gives::Coins, 350},        {"credit350", Gives::Coins, 350},
    {"credits720", Gives::Coins, 720},     {"creds720", Gives::Coins, 720},
    {"credit720", Gives::Coins, 720},      {"credits4200", Gives::Coins, 4200},
    {"cred4200", Gives::Coins, 4200},      {"credit4200", Gives::Coins, 4200},
    {"credits10000", Gives::Coins, 10000}, {"cred10000", Gives::Coins, 10000},
    {"credit10000", Gives::Coins, 10000},  {"creditspromo", Gives::Coins, 10000},
    {"credpromo", Gives::Coins, 10000},    {"creditpromo", Gives::Coins, 10000},
    {"nextlevel", Gives::SkipSong, 0},     {"nextlev", Gives::SkipSong, 0},
    {"nextlevels", Gives::SkipSong, 0},    {"premiumPL", Gives::Premium, 500},
    {"premium", Gives::Premium, 500},
});

}  // namespace

std::string productName(const SheetWords& words, std::string_view productId) {
    const auto* const product = std::ranges::find(products, productId, &Product::id);
    if (product == products.end()) return std::string(productId);
    switch (product->gives) {
        case Gives::Coins:
            return words.coins(product->coins);
        case Gives::SkipSong:
            return std::string(words.skipSong);
        case Gives::Premium:
            return fmt::format(fmt::runtime(words.premium), words.coins(product->coins));
    }
    return std::string(productId);
}

}  // namespace desktop
