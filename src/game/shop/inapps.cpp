/*
 * Holds one product table per store and looks products up by position or by store id. Callers use
 * the positions named in the header for both stores, so the two tables must list the same products
 * in the same order.
 */
#include "game/shop/inapps.hpp"

#include "game/foundation/config.hpp"
#include "game/foundation/table_helpers.hpp"

namespace game::inapps {
namespace {

// The ids must be those configured in the stores, odd spellings included.
constexpr Table appleProducts{{{"credits2000", 2000},
                               {"credits350", 350},
                               {"credits720", 720},
                               {"credits4200", 4200},
                               {"credits10000", 10000},
                               {"nextlevel", 0},
                               {"creditspromo", 10000},
                               {"premiumPL", 500}}};

// Row for row the same products and credits as the Apple table; only the ids differ.
constexpr Table androidProducts{{{"cred2000", 2000},
                                 {"cred350", 350},
                                 {"creds720", 720},
                                 {"cred4200", 4200},
                                 {"cred10000", 10000},
                                 {"nextlev", 0},
                                 {"credpromo", 10000},
                                 {"premium", 500}}};

}  // namespace

const Table& data(const Config& config) {
    return config.android ? androidProducts : appleProducts;
}

// Positions start at 1, so 3 reads index 2. Position 0 wraps to a huge index and, like 9, throws.
const InappProduct& at(const Config& config, int position) {
    return data(config).at(static_cast<std::size_t>(position - 1));
}

// An unknown id gives nullopt.
std::optional<InappProduct> get(const Config& config, std::string_view id) {
    const InappProduct* product = findkey(data(config), &InappProduct::id, id);
    return product != nullptr ? std::optional(*product) : std::nullopt;
}

}  // namespace game::inapps
