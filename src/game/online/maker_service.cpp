#include "game/online/maker_service.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "game/foundation/display_config.hpp"
#include "game/foundation/foundation.hpp"

namespace game {
namespace {

constexpr Millis offersDelay = 100ms;

/// The listing names the coin packs by their Apple ids on every build.
constexpr std::array<std::string_view, 5> packIds{"credits2000", "credits350", "credits720", "credits4200",
                                                  "credits10000"};

std::string iconFileName(int position) {
    return fmt::format("icon{}.png", position);
}

}  // namespace

MakerService::MakerService(const Foundation& game) : Owner(game.scheduler), game_(game), offers_(game) {
    int position = 0;
    for (const auto& price : game.config.inappPrices) priceInApp_[++position] = price;
}

void MakerService::start() {
    LoadUrlParams();
    CallZOXService();
    after(offersDelay, [this] { CallIncentiveService(); });
}

void MakerService::LoadUrlParams() {
    urlParams_ = {.id = game_.config.app_id,
                  .country = upperCase(game_.firstLaunch.myCountry),
                  .lang = lowerCase(game_.firstLaunch.lang),
                  .uid = game_.device.deviceId,
                  .device = hasLargeScreen(game_.device) || isIpad(game_.device) ? 2 : 1};
    CallInappService();
}

void MakerService::CallZOXService() {
    if (isZOXCalled_) return;
    empty(maker_calls::zox);
    send(maker_calls::zox, Reader::Zox);
}

void MakerService::CallIncentiveService() {
    game_.log("MAIN", "Download incentives");
    empty(maker_calls::incentive);
    game_.log.print("Incentive URL : " + addressOf(maker_calls::incentive));
    send(maker_calls::incentive, Reader::Incentive);
}

void MakerService::CallInappService() {
    for (const auto& entry : readInappPrices(game_.files.readJson(maker_calls::prices.file()))) {
        priceInApp_[entry.position] = entry.price;
        game_.log.print("Price = " + entry.price);
        game_.log.print(fmt::format("PriceInApp[{}] = {}", entry.position, entry.price));
    }
    game_.log.print("Inapp URL : " + addressOf(maker_calls::prices));
    send(maker_calls::prices, Reader::Inapp);
}

void MakerService::CallPromoService() {
    const bool removed = game_.files.remove(maker_calls::crossPromo.file());
    game_.log.print(removed ? "qpromo file removed" : "qpromo file does not exist");
    empty(maker_calls::crossPromo);
    send(maker_calls::crossPromo, Reader::Promo);
}

void MakerService::PrepareInappPopup() const {
    const FileRef file = maker_calls::prices.file();
    if (!game_.files.exists(file)) {
        game_.log.print("No response from Inapp webservice :(");
        return;
    }
    for (const auto& entry : readInappPrices(game_.files.readJson(file))) {
        const auto pack = std::ranges::find(packIds, entry.id);
        if (pack != packIds.end()) packPrice.emit(static_cast<int>(pack - packIds.begin()) + 1, entry.price);
    }
}

Web::Listener MakerService::networkCallback(Reader reader) {
    return guard([this, reader](const WebReply& reply) {
        if (reply.isError) {
            game_.log.print(fmt::format("Network error {}", static_cast<int>(reader)));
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
    return makerUrl(game_.config.briskoApi, call, urlParams_);
}

void MakerService::send(const MakerCall& call, Reader reader) {
    game_.web.request(*this, {.url = addressOf(call), .saveTo = call.file()}, networkCallback(reader));
}

void MakerService::empty(const MakerCall& call) const {
    game_.files.write(call.file(), "");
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
    if (!game_.files.exists(file)) {
        game_.log.print("No response from ZOX webservice :(");
        return;
    }
    const auto message = readZoxMessage(game_.files.readJson(file));
    game_.files.remove(file);
    // Two requests may have been under way, and a message must not pay twice.
    if (std::exchange(isZOXCalled_, true) || !message) return;

    Alert alert{message->messageTitle, message->messageContent, {message->messageOk}};
    if (!message->messageCancel.empty()) alert.buttons.push_back(message->messageCancel);
    game_.dialogs.showAlert(*this, std::move(alert),
                            [this, message](int button) { onZOXPopUp(*message, button); });
}

void MakerService::onZOXPopUp(const ZoxMessage& message, int button) const {
    if (button != 0) {
        game_.analytics.designEvent("zox:cancel");
        return;
    }
    game_.analytics.designEvent("zox:ok");
    if (message.messageURL) game_.dialogs.openUrl(*message.messageURL);
    game_.profile.addCredits(message.messageCredits);
}

void MakerService::PrepareIncentive() {
    game_.log("MAIN", "Prepare incentives");
    const auto content = game_.files.read(maker_calls::incentive.file());
    if (!content) {
        game_.log.print("No response from Incentive webservice :(");
        return;
    }
    game_.log.print("Content after Incentive web service : " + *content);
    auto apps = readIncentiveReply(Json::parse(*content).value_or(Json()));
    if (!apps) {
        game_.log.print("Corrupted response from Incentive webservice -_-");
        return;
    }
    game_.log("INCETIVE", "Apps rpz tkt gro " + toJson(*apps).dump());

    offers_.replace(std::move(*apps));
    int count = 0;
    for (const auto& app : offers_.incentiveApps()) fetchIcon(app, ++count);
    game_.log.print(fmt::format("{} apps will be downloadable", count));
}

void MakerService::fetchIcon(const IncentiveApp& app, int position) {
    game_.web.request(*this, {.url = app.icon, .saveTo = inDocuments(iconFileName(position))},
                      [this, name = app.name, position](const WebReply& reply) {
                          IncentiveIconCallBack(reply, name, position);
                      });
}

// The offer is found by name: following another one meanwhile moves it up the list.
void MakerService::IncentiveIconCallBack(const WebReply& reply, const std::string& name, int position) {
    if (reply.isError) {
        game_.log.print("Incentive logo couldn't be downloaded");
    } else if (offers_.setIcon(name, iconFileName(position))) {
        game_.log.print(fmt::format("Incentive logo {} downloaded", position));
    } else {
        game_.log.print("Logo arrived without its app, how sad.");
    }
}

}  // namespace game
