// The maker's web service: prices, promoted apps and install offers, all invented.
#include "desktop/stand_ins/services/routes.hpp"
#include "engine/core/json.hpp"

#include <fmt/format.h>

namespace desktop::services {
namespace {

using engine::Json;

Json priceListing() {
    const auto entry = [](const char* id, const char* price) {
        return Json::object({{"id", id}, {"price", price}});
    };
    // The game takes these by position as well as by id.
    return Json::array({
        entry("credits2000", "4,49€"),
        entry("credits350", "0,89€"),
        entry("credits720", "1,79€"),
        entry("credits4200", "8,99€"),
        entry("credits10000", "17,99€"),
        entry("nextlevel", "0,79€"),
        entry("creditspromo", "4,49€"),
        entry("premiumPL", "1,79€"),
    });
}

std::string iconOf(int app) {
    return fmt::format("http://services.localhost/maker/files/app{}.png", app);
}

std::string storePageOf(int app) {
    return fmt::format("http://services.localhost/pages/app{}", app);
}

Json promotions() {
    const auto app = [](int id, const char* name, const char* description) {
        return Json::object({{"appID", id},
                             {"appName", name},
                             {"appDescription", description},
                             {"appIcon", iconOf(id)},
                             {"appURL", storePageOf(id)}});
    };
    const Json apps = Json::array({
        app(1, "Thumb Drummer", "Keep the beat with one hand"),
        app(2, "Finch Post", "Fly the island's mail"),
        app(3, "Drowsy Moon", "A puzzle for late evenings"),
    });
    return Json::object({{"promotions", apps}});
}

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

ServiceReply maker(const Call& call) {
    if (call.startsWith({"maker", "files"})) return fileReply(call.files, call.path);
    if (!call.startsWith({"maker", "analytics", "api", "*"})) return notFound();

    const std::string& name = call.path[3];
    if (name == "inapp_listing") return jsonReply(priceListing());
    if (name == "crosspromo") return jsonReply(promotions());
    if (name == "rewarded_dl") return jsonReply(installOffers());
    if (name == "check_for_zox") return jsonReply(Json::object({{"messageID", 0}}));
    return notFound();
}

}  // namespace desktop::services
