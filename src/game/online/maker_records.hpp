/// What the maker's web service sends. A reader gives no result for a reply of the wrong shape, and skips
/// the bad entries of a list.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.hpp"
#include "engine/device/file_ref.hpp"
#include "game/foundation/prelude.hpp"

namespace game {

/// The message of the day.
struct ZoxMessage {
    std::string messageTitle;
    std::string messageContent;
    std::string messageOk;
    std::string messageCancel;  ///< Empty for a message with one button.
    std::optional<std::string> messageURL;
    int messageCredits = 0;
};

/// An app whose installation pays coins.
struct IncentiveApp {
    Json toJson() const;

    std::string name;  ///< The offer's identity.
    std::string icon;  ///< An address.
    std::string link;
    std::optional<int> credit;
    std::optional<std::string> filename;  ///< Of the icon in the documents directory, once it has arrived.
};

struct InappPrice {
    int position = 0;  ///< In the listing, from 1; a skipped entry keeps its place.
    std::string id;    ///< The product's id in its Apple form.
    std::string price;
};

/// Another of the maker's apps. A text that the service left out is empty.
struct Promotion {
    /// Where the icon is kept; nowhere when the id is not fit for a file name.
    std::optional<FileRef> iconFile() const;

    std::string appID;
    std::string appName;
    std::string appDescription;
    std::string appIcon;
    std::string appURL;
};

/// No result either when the reply says that there is no message.
std::optional<ZoxMessage> readZoxMessage(const Json& reply);
std::optional<std::vector<IncentiveApp>> readIncentiveReply(const Json& reply);
std::vector<IncentiveApp> readIncentiveApps(const Json& list);
std::vector<InappPrice> readInappPrices(const Json& reply);
std::optional<std::vector<Promotion>> readPromotions(const Json& reply);

Json toJson(const std::vector<IncentiveApp>& apps);

}  // namespace game
