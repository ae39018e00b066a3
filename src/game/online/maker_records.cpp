/*
 * Turns the service's JSON into plain records, and offers back into JSON. Two readers, for offers
 * and promotions, tell a reply of the wrong shape (no result) from a list with nothing in it (an
 * empty vector), so a caller can keep what it had when a reply is broken.
 */
#include "game/online/maker_records.hpp"

#include "game/foundation/json_fields.hpp"

namespace game {
namespace {

/// A service gives coins, and can never take the player's.
std::optional<int> coinsIn(const Json& value) {
    // A missing value compares as less than 0, so absent and negative amounts both end as no
    // value.
    const auto coins = value.integerOrNumericText();
    return coins < 0 ? std::nullopt : coins;
}

}  // namespace

// The keys are those that readIncentiveApps looks up, so a written list reads back with its icon
// file names.
Json IncentiveApp::toJson() const {
    return Json::object(
        {{"name", name}, {"link", link}, {"credit", credit}, {"icon", icon}, {"filename", filename}});
}

std::optional<FileRef> Promotion::iconFile() const {
    // The id comes from the service and becomes part of a file name, so it is checked first. An id
    // of "42" gives "promo42.png".
    if (!isPlainName(appID)) return std::nullopt;
    return inDocuments("promo" + appID + ".png");
}

std::optional<ZoxMessage> readZoxMessage(const Json& reply) {
    if (reply["messageID"].number().value_or(0) <= 0) return std::nullopt;

    ZoxMessage message{
        .messageTitle = textOf(reply["messageTitle"]),
        .messageContent = textOf(reply["messageContent"]),
        .messageOk = textOf(reply["messageOk"]),
        .messageCancel = reply["messageCancel"].text().value_or(""),
        .messageCredits = coinsIn(reply["messageCredits"]).value_or(0),
    };
    // Only a button closes an alert.
    if (message.messageOk.empty()) message.messageOk = "Ok";
    const std::string url = reply["messageURL"].text().value_or("");
    // "0" stands for no link, just as a missing or empty text does.
    if (!url.empty() && url != "0") message.messageURL = url;
    return message;
}

std::optional<std::vector<IncentiveApp>> readIncentiveReply(const Json& reply) {
    const Json& list = reply["apps"];
    // A null "apps" passes and means no offers.
    if (!reply.isObject() || !(list.isArray() || list.isNull())) return std::nullopt;
    auto apps = readIncentiveApps(list);
    // Which file holds an icon is not for the service to say.
    for (auto& app : apps) app.filename.reset();
    return apps;
}

std::vector<IncentiveApp> readIncentiveApps(const Json& list) {
    std::vector<IncentiveApp> apps;
    for (const Json& entry : list.items()) {
        const auto name = entry["name"].textOrNumber();
        // Without a name an offer could not be found again.
        if (!name) continue;
        apps.push_back({.name = *name,
                        .icon = textOf(entry["icon"]),
                        .link = textOf(entry["link"]),
                        .credit = coinsIn(entry["credit"]),
                        .filename = entry["filename"].text()});
    }
    return apps;
}

std::vector<InappPrice> readInappPrices(const Json& reply) {
    std::vector<InappPrice> prices;
    int position = 0;
    for (const Json& entry : reply.items()) {
        // Counted before the price is checked: if the first entry has no price, the second still
        // gets position 2.
        ++position;
        if (const auto price = entry["price"].textOrNumber()) {
            prices.push_back({position, textOf(entry["id"]), *price});
        }
    }
    return prices;
}

std::optional<std::vector<Promotion>> readPromotions(const Json& reply) {
    if (!reply["promotions"].isArray()) return std::nullopt;
    std::vector<Promotion> promotions;
    for (const Json& entry : reply["promotions"].items()) {
        if (!entry.isObject()) continue;
        promotions.push_back({textOf(entry["appID"]), textOf(entry["appName"]),
                              textOf(entry["appDescription"]), textOf(entry["appIcon"]),
                              textOf(entry["appURL"])});
    }
    return promotions;
}

Json toJson(const std::vector<IncentiveApp>& apps) {
    Json list = Json::array();
    for (const auto& app : apps) list.push(app.toJson());
    return list;
}

}  // namespace game
