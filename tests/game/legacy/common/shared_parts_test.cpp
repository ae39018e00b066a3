/*
 * Drives three shared parts of the earlier screens: the coin box, the animated quiz button and the
 * loading panel. The button is stepped by hand, one run() per frame, while the coin box and the
 * panel react to taps and to the advancing clock. The box and the panel work on the state held by
 * the earlier screens and the toolkit, so credits and the current popup are checked there.
 */
#include "desktop/host/machine.hpp"
#include "desktop/stand_ins/stand_in_store.hpp"
#include "game/legacy/common/coin_box.hpp"
#include "game/legacy/common/quiz_btn.hpp"
#include "game/legacy/earlier_screens_test.hpp"

namespace game::legacy {
namespace {

using EarlierParts = EarlierScreensTest;

TEST_F(EarlierParts, TheCoinsMakeRoomForTheNumberOnAppleDevices) {
    setup().device = "iphone5";
    const CoinBox box(kit(), earlier().coins, earlier().shopDoor, stage(), 1.5);
    // The divisor does not grow steadily with the digits: three give 1.4, four give 1.8 and five
    // give 1.6. The pairs sit on both sides of each change.
    const std::pair<int, double> divisors[]{{999, 1.4}, {1000, 1.8}, {9999, 1.8}, {10000, 1.6}};
    for (const auto& [credits, divisor] : divisors) {
        // Adding the difference lands the balance exactly on the wanted number, whatever it was
        // before.
        earlier().coins.AddCredits(credits - saved().credits);
        EXPECT_DOUBLE_EQ(box.group().children().back().x(),
                         -findText(std::to_string(credits)).width() / divisor);
    }
}

TEST_F(EarlierParts, TheCoinBoxOpensTheShopOnlyWhenTheStoreCanSell) {
    const CoinBox box(kit(), earlier().coins, earlier().shopDoor, stage(), 1.5);
    machine().store().script().purchasesAllowed = false;
    tap(box.TouchZoneCoins());
    advance(200ms);
    EXPECT_TRUE(shows(text("inapp_out")));
    tapText(text("ok"));
    advance(200ms);

    machine().store().script().purchasesAllowed = true;
    tap(box.TouchZoneCoins());
    EXPECT_TRUE(app().shop().inappPopup().isOpen());
}

TEST_F(EarlierParts, AButtonPopsOnceAndStartsAgainFromWhereItIs) {
    QuizBtn button(kit().words, stage(), {.box = {50, 50, 40, 40}});
    // Frames add up from one call to the next, because the button keeps its state.
    const auto scaleAfter = [&](int frames) {
        while (frames-- > 0) button.run();
        return button.btn().xScale();
    };
    button.appear();
    // The scale moves 0.08 a frame: five frames lift it from 1 to 1.4, and two more bring it down
    // to 1.24.
    EXPECT_NEAR(scaleAfter(5), 1.4, 1e-9);
    EXPECT_NEAR(scaleAfter(2), 1.24, 1e-9);
    button.appear();
    // The second pop climbs from 1.24, not from 1, so it needs two frames to reach 1.4. Five more
    // end at exactly 1.
    EXPECT_NEAR(scaleAfter(2), 1.4, 1e-9);
    EXPECT_EQ(scaleAfter(5), 1);
    EXPECT_EQ(scaleAfter(1), 1);
}

TEST_F(EarlierParts, TheLoadingPanelFillsUntilItClosesAndTellsOfThatOnce) {
    LoaderPopup& panel = earlier().loadingPopup;
    int closings = 0;
    panel.closed.connect(owner(), [&] { ++closings; });
    panel.appearAnimated();
    advance(2s);
    const Object fill = findImage("filling_loader2.png");
    EXPECT_LT(fill.maskOffset().y, panel.fillHeight() / 2 - 5);

    panel.disappear();
    // A repeated call while the panel is closing must not count as another closing.
    panel.disappear();
    advance(100ms);
    // The panel stays the current popup during its closing animation, and gives up that place
    // within the next 400ms.
    EXPECT_FALSE(kit().currentPopUp.empty());
    advance(400ms);
    EXPECT_TRUE(kit().currentPopUp.empty());
    EXPECT_EQ(closings, 1);
    const Point rest = fill.maskOffset();
    advance(1s);
    EXPECT_EQ(fill.maskOffset(), rest);
}

}  // namespace
}  // namespace game::legacy
