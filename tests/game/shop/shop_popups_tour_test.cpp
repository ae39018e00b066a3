// Opens each of the shop's popups over every screen that it opens on, on each device and in each language:
// the screen behind is dimmed, and a text of it is hidden whole or left in one piece.
#include "game/catalogue/category.hpp"
#include "game/catalogue/download_manager.hpp"
#include "game/shop/shopping.hpp"
#include "support/touring.hpp"

namespace game {
namespace {

class ShopPopupsTour : public support::Touring<support::Shopping> {
protected:
    /// The carousel at the home screen's foot moves by itself, a text of it out of the screen meanwhile.
    void untilStill() {
        const auto moving = [this] {
            return std::ranges::any_of(display().objects(), [this](const Object& object) {
                return object.shown() && engine::Text::from(object) &&
                       (object.bounds().left < 0 || object.bounds().right > display().width());
            });
        };
        for (int wait = 0; wait < 50 && moving(); ++wait) advance(100ms);
    }

    void lookAt(const std::string& stop, bool arrived) {
        untilStill();
        look(stop, arrived);
    }

    void close() {
        pressBack();
        advance(600ms);
    }

    /// The free offers in each of their forms, and the app-download popup that one of them opens.
    void lookAtShop(const std::string& screen) {
        openShop();
        lookAt("coin_shop_" + screen, showsNamed("btn_5"));
        close();
        for (const bool video : {false, true}) {
            for (const bool download : {false, true}) {
                profile().downloadEnabled = download;
                app().rewardedVideo().CACHED_VIDEO = video;
                openFreeOffers();
                lookAt(
                    fmt::format("free_coins{}{}_{}", download ? "_app" : "", video ? "_video" : "", screen),
                    showsNamed("downloadBtn") == download && showsNamed("videoBtn") == video);
                if (download && !video) {
                    tapAndWait("downloadBtn");
                    lookAt("app_download_" + screen, showsNamed("downBtn"));
                }
                close();
            }
        }
    }

    void lookAtPremium(const std::string& screen) {
        shop().premiumPopup().appear();
        advance(1s);
        lookAt("premium_" + screen, showsNamed("upgradeBtn") || shows(app().kit().words.getText("prem_btn")));
        advance(3s);
        close();
    }
};

TEST_P(ShopPopupsTour, LeaveEveryTextBehindThemWholeOrHidden) {
    startPastTutorial();
    advance(3s);
    lookAtShop("home");

    openOptions();
    lookAtShop("options");

    startPastTutorial();
    advance(3s);
    openPlaylist(app().downloadManager().getCategory(1)->name);
    lookAtShop("game");
    lookAtPremium("game");
}

INSTANTIATE_TEST_SUITE_P(, ShopPopupsTour, support::everyDeviceAndLocale(), support::tourName);

}  // namespace
}  // namespace game
