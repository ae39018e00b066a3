/// The products that the stores sell, and the coins that each grants.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace game {

struct Config;

struct InappProduct {
    std::string_view id;
    int credits = 0;
};

namespace inapps {

// Positions in the table, from 1. The coin packs come first.
inline constexpr int packCount = 5;
inline constexpr int skipSong = 6;
inline constexpr int promoPack = 7;
inline constexpr int premium = 8;

using Table = std::array<InappProduct, premium>;

/// The table of this build's store.
const Table& data(const Config& config);
const InappProduct& at(const Config& config, int position);
std::optional<InappProduct> get(const Config& config, std::string_view id);

}  // namespace inapps
}  // namespace game
