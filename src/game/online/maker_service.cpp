/*
 * Sends requests to the maker's web service and acts on the replies. Each call has a file of its
 * own: `send` has the reply saved there, and `networkCallback` then lets `read` pick the method
 * that takes it from the file. `LoadUrlParams` has to run before the other calls, since their
 * addresses are built from `urlParams_`. Offers are handed to `offers_`, after which their icons
 * are fetched one by one, while prices and promotions go out as signals.
 */
#include "game/online/maker_service.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "game/foundation/display_config.hpp"
#include "game/foundation/foundation.hpp"
#include "game/foundation/json_fields.hpp"

namespace game {
namespace {

constexpr Millis offersDelay = 100ms;

/// The listing names the coin packs by their Apple ids on every build.
constexpr std::array<std::string_view, 5> packIds{"credits2000", "credits350", "credits720", "credits4200",
                                                  "credits10000"};

// Named by place in the list, so a later list reuses the same files.
std::string iconFileName(int position) {
    return fmt::format("icon{}.png", position);
}

}  // namespace

MakerService::MakerService(const Foundation& kit) : Owner(kit.scheduler), kit_(kit), offers_(kit) {
    // The configured prices take positions from 1 and serve until a stored listing has a price for
    // the same position.
    int position = 0;
    for (const auto& price : kit.config.inappPrices) priceInApp_[++position] = price;
}

void MakerService::start() {
    LoadUrlParams();
    CallZOXService();
    after(offersDelay, [this] { CallIncentiveService(); });
}

void MakerService::LoadUrlParams() {
    // Until this is filled in, an address would carry the id 0 and empty texts.
    urlParams_ = {.id = kit_.config.app_id,
                  .country = upperCase(kit_.firstLaunch.myCountry),
                  .lang = lowerCase(kit_.firstLaunch.lang),
                  .uid = kit_.device.deviceId,
                  .device = hasLargeScreen(kit_.device) || isIpad(kit_.device) ? tabletCode : phoneCode};
    CallInappService();
}

void MakerService::CallZOXService() {
    // The flag is set when a reply is read, not when a request is sent, so two calls in quick
    // succession both go out. CheckZOXService deals with the second reply.
    if (isZOXCalled_) return;
    empty(maker_calls::zox);
    send(maker_calls::zox, Reader::Zox);
}

void MakerService::CallIncentiveService() {
    kit_.log("MAIN", "Download incentives");
    empty(maker_calls::incentive);
    kit_.log.print("Incentive URL : " + addressOf(maker_calls::incentive));
    send(maker_calls::incentive, Reader::Incentive);
}

void MakerService::CallInappService() {
    // The stored listing is read before the new one is asked for, so these prices stay as they are
    // for the rest of the run unless this method is called again. A listing that has a price only
    // for position 2 leaves the configured price at position 1.
    for (const auto& entry : readInappPrices(kit_.files.readJson(maker_calls::prices.file()))) {
        priceInApp_[entry.position] = entry.price;
        kit_.log.print("Price = " + entry.price);
        kit_.log.print(fmt::format("PriceInApp[{}] = {}", entry.position, entry.price));
    }
    kit_.log.print("Inapp URL : " + addressOf(maker_calls::prices));
    // The file is not emptied first, unlike those of the other calls: the stored listing remains
    // of use to PrepareInappPopup while the request is under way.
    send(maker_calls::prices, Reader::Inapp);
}

void MakerService::CallPromoService() {
    const Files::Removal removal = kit_.files.remove(maker_calls::crossPromo.file());
    kit_.log.print(removal ? "qpromo file removed" : "qpromo file does not exist: " + removal.failure);
    empty(maker_calls::crossPromo);
    send(maker_calls::crossPromo, Reader::Promo);
}

void MakerService::PrepareInappPopup() const {
    const FileRef file = maker_calls::prices.file();
    if (!kit_.files.exists(file)) {
        kit_.log.print("No response from Inapp webservice :(");
        return;
    }
    for (const auto& entry : readInappPrices(kit_.files.readJson(file))) {
        // The pack number comes from the place in `packIds`, not from the place in the listing:
        // "credits720" is third there and goes out as 3. Products that are not in the table are
        // passed over.
        const auto pack = std::ranges::find(packIds, entry.id);
        if (pack != packIds.end()) packPrice.emit(static_cast<int>(pack - packIds.begin()) + 1, entry.price);
    }
}

Web::Listener MakerService::networkCallback(Reader reader) {
    return guard([this, reader](const WebReply& reply) {
        // On an error no reader runs. The log gets the reader's number, such as 3 for Incentive.
        if (reply.isError) {
            kit_.log.print(fmt::format("Network error {}", static_cast<int>(reader)));
        } else {
            read(reader);
        }
    });
}

std::optional<std::string> MakerService::PriceInApp(int position) const {
    const auto found = priceInApp_.find(position);
    return found == priceInApp_.end() ? std::nullopt : std::optional(found->second);
}

std::string MakerService::addressOf(const MakerCall& call) const {
    return makerUrl(kit_.config.briskoApi, call, urlParams_);
}

void MakerService::send(const MakerCall& call, Reader reader) {
    kit_.web.request(*this, {.url = addressOf(call), .saveTo = call.file()}, networkCallback(reader));
}

void MakerService::empty(const MakerCall& call) const {
    // Clears what an earlier call left, so that an old reply cannot pass for the new one.
    kit_.files.write(call.file(), "");
}

void MakerService::read(Reader reader) {
    switch (reader) {
        case Reader::Zox:
            return CheckZOXService();
        case Reader::Promo:
            promotionsArrived.emit();
            return;
        case Reader::Incentive:
            return PrepareIncentive();
        case Reader::Inapp:
            return PrepareInappPopup();
        case Reader::None:
            return;
    }
}

void MakerService::CheckZOXService() {
    const FileRef file = maker_calls::zox.file();
    if (!kit_.files.exists(file)) {
        kit_.log.print("No response from ZOX webservice :(");
        return;
    }
    // The reply is read and its file removed before the flag is looked at, so a second reply is
    // dropped as well. A reply without a message sets the flag too, and ends the asking for this
    // run.
    const auto message = readZoxMessage(kit_.files.readJson(file));
    kit_.files.remove(file);
    // Two requests may have been under way, and a message must not pay twice.
    if (std::exchange(isZOXCalled_, true) || !message) return;

    // The order of the buttons matters: onZOXPopUp takes 0 for the OK button, and the cancel
    // button, if there is one, becomes 1.
    Alert alert{message->messageTitle, message->messageContent, {message->messageOk}};
    if (!message->messageCancel.empty()) alert.buttons.push_back(message->messageCancel);
    // The alert is answered after this method has returned, so the callback holds its own copy of
    // the message.
    kit_.dialogs.showAlert(*this, std::move(alert),
                           [this, message](int button) { onZOXPopUp(*message, button); });
}

void MakerService::onZOXPopUp(const ZoxMessage& message, int button) const {
    // Any other button than the first pays nothing and opens nothing.
    if (button != 0) {
        kit_.analytics.designEvent("zox:cancel");
        return;
    }
    kit_.analytics.designEvent("zox:ok");
    if (message.messageURL) kit_.dialogs.openUrl(*message.messageURL);
    kit_.profile.addCredits(message.messageCredits);
}

void MakerService::PrepareIncentive() {
    kit_.log("MAIN", "Prepare incentives");
    const auto content = kit_.files.read(maker_calls::incentive.file());
    if (!content) {
        kit_.log.print("No response from Incentive webservice :(");
        return;
    }
    kit_.log.print("Content after Incentive web service : " + *content);
    // Text that does not parse ends up here as a reply of the wrong shape, and the offers already
    // held stay untouched.
    auto apps = readIncentiveReply(parseOrNull(*content));
    if (!apps) {
        kit_.log.print("Corrupted response from Incentive webservice -_-");
        return;
    }
    kit_.log("INCETIVE", "Apps rpz tkt gro " + toJson(*apps).dump());

    offers_.replace(std::move(*apps));
    int count = 0;
    // Goes through the offers that `replace` has kept, not the reply, so no icon is fetched for an
    // app that was already followed. The count doubles as the number in the icon's file name.
    for (const auto& app : offers_.incentiveApps()) fetchIcon(app, ++count);
    kit_.log.print(fmt::format("{} apps will be downloadable", count));
}

// The callback keeps the name rather than a reference to the offer, because the list may change
// before the icon arrives.
void MakerService::fetchIcon(const IncentiveApp& app, int position) {
    kit_.web.request(*this, {.url = app.icon, .saveTo = inDocuments(iconFileName(position))},
                     [this, name = app.name, position](const WebReply& reply) {
                         IncentiveIconCallBack(reply, name, position);
                     });
}

// The offer is found by name: following another one meanwhile moves it up the list.
void MakerService::IncentiveIconCallBack(const WebReply& reply, const std::string& name, int position) {
    if (reply.isError) {
        kit_.log.print("Incentive logo couldn't be downloaded");
    } else if (offers_.setIcon(name, iconFileName(position))) {
        kit_.log.print(fmt::format("Incentive logo {} downloaded", position));
    } else {
        kit_.log.print("Logo arrived without its app, how sad.");
    }
}

}  // namespace game
