// The maker's web service: prices in the currency of the country that asks, promoted apps described in the
// player's language, and install offers, all invented.
#include "desktop/stand_ins/services/routes.hpp"
#include "engine/core/json.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace desktop::services {
namespace {

using engine::Json;

using Prices = std::array<std::string_view, 8>;

// The stores' price tiers, each written as its country writes it. Elsewhere the stores charge dollars.
constexpr Prices pounds{"£3.99", "£0.79", "£1.59", "£7.99", "£15.99", "£0.69", "£3.99", "£1.59"};
// The order is that of `products` in priceListing(), as in the other tables: the second price,
// $0.99, belongs to "credits350".
constexpr Prices dollars{"$4.99", "$0.99", "$1.99", "$9.99", "$19.99", "$0.99", "$4.99", "$1.99"};
// The no-break space keeps an amount and its sign on one line.
constexpr Prices euros{"4,49\u00a0€",  "0,89\u00a0€", "1,79\u00a0€", "8,99\u00a0€",
                       "17,99\u00a0€", "0,79\u00a0€", "4,49\u00a0€", "1,79\u00a0€"};
constexpr Prices roubles{"349\u00a0₽",        "75\u00a0₽", "149\u00a0₽", "749\u00a0₽",
                         "1\u00a0490\u00a0₽", "69\u00a0₽", "349\u00a0₽", "149\u00a0₽"};

// Expects the code in lower case, as Call::code() gives it. An empty or unknown country falls
// through to dollars.
const Prices& pricesIn(std::string_view country) {
    if (country == "gb") return pounds;
    if (country == "fr" || country == "de") return euros;
    if (country == "ru") return roubles;
    return dollars;
}

Json priceListing(std::string_view country) {
    // The game takes these by position as well as by id.
    constexpr std::array<const char*, 8> products{"credits2000",  "credits350", "credits720",   "credits4200",
                                                  "credits10000", "nextlevel",  "creditspromo", "premiumPL"};
    const Prices& prices = pricesIn(country);
    Json listing = Json::array();
    // Pairs the two arrays by index, so a product and its price must move together: for "fr",
    // index 2 gives "credits720" at 1,79 €.
    for (std::size_t index = 0; index < products.size(); ++index) {
        listing.push(Json::object({{"id", products[index]}, {"price", std::string(prices[index])}}));
    }
    return listing;
}

// The path leads back to maker(), which reads the image from the resources: app 4 is
// stand_ins/maker/files/app4.png.
std::string iconOf(int app) {
    return fmt::format("http://services.localhost/maker/files/app{}.png", app);
}

// The first segment of this path picks pages().
std::string storePageOf(int app) {
    return fmt::format("http://services.localhost/pages/app{}", app);
}

struct Promoted {
    int id;
    const char* name;
    std::array<const char*, 4> descriptions;  ///< In English, French, German and Russian.
};

// The order must match Promoted::descriptions, because a position found here is used as an index
// there.
constexpr std::array<std::string_view, 4> descriptionLanguages{"en", "fr", "de", "ru"};

Json promotions(std::string_view language) {
    constexpr std::array<Promoted, 3> promoted{{
        {1,
         "Thumb Drummer",
         {"Keep the beat with one hand", "Garde le rythme d’une seule main", "Halte den Takt mit einer Hand",
          "Держи ритм одной рукой"}},
        {2,
         "Finch Post",
         {"Fly the island's mail", "Distribue le courrier de l’île par les airs",
          "Flieg die Post der Insel aus", "Доставляй почту по острову"}},
        {3,
         "Drowsy Moon",
         {"A puzzle for late evenings", "Un casse-tête pour les fins de soirée",
          "Ein Rätsel für späte Abende", "Головоломка для поздних вечеров"}},
    }};
    const auto found = std::ranges::find(descriptionLanguages, language);
    // "de" is found at 2 and picks the German text; an unknown or empty language gets column 0,
    // English.
    const auto column = found == descriptionLanguages.end() ? 0 : found - descriptionLanguages.begin();
    Json apps = Json::array();
    for (const Promoted& app : promoted) {
        apps.push(Json::object({{"appID", app.id},
                                {"appName", app.name},
                                {"appDescription", app.descriptions[static_cast<std::size_t>(column)]},
                                {"appIcon", iconOf(app.id)},
                                {"appURL", storePageOf(app.id)}}));
    }
    return Json::object({{"promotions", apps}});
}

// The ids differ from those in promotions(), 1 to 3, so that no two apps share an icon or a store
// page.
Json installOffers() {
    const auto app = [](int id, const char* name, int credit) {
        return Json::object(
            {{"name", name}, {"icon", iconOf(id)}, {"link", storePageOf(id)}, {"credit", credit}});
    };
    const Json apps = Json::array({
        app(4, "Tide Tiles", 50),
        app(5, "Bullseye Bistro", 80),
        app(6, "Ridge Rambler", 120),
    });
    return Json::object({{"id", 1}, {"apps", apps}});
}

}  // namespace

// File requests are told apart first, as they lack the "analytics/api" part. The second pattern
// needs a fourth segment, whatever it is, which makes `path[3]` valid below; further segments are
// let through.
ServiceReply maker(const Call& call) {
    if (call.startsWith({"maker", "files"})) return fileReply(call.files, call.path);
    if (!call.startsWith({"maker", "analytics", "api", "*"})) return notFound();

    const std::string& name = call.path[3];
    // After the name come the app's id, the country and, but for the price listing, the language.
    if (name == "inapp_listing") return jsonReply(priceListing(call.code(5)));
    // In "/maker/analytics/api/crosspromo/7//DE" the empty country still takes place 5, so the
    // language is found at 6 and read as "de".
    if (name == "crosspromo") return jsonReply(promotions(call.code(6)));
    if (name == "rewarded_dl") return jsonReply(installOffers());
    if (name == "check_for_zox") return jsonReply(Json::object({{"messageID", 0}}));
    return notFound();
}

}  // namespace desktop::services
