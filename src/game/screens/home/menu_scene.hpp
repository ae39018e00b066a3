/// The home screen: the playlist grid between the top bar and the carousel.
#pragma once

#include <optional>

#include "engine/display/scene.hpp"
#include "game/screens/common/topbar.hpp"
#include "game/screens/home/buying_popup.hpp"
#include "game/screens/home/categories_list.hpp"
#include "game/screens/home/coach_mark.hpp"
#include "game/shop/cross_promo_mgr.hpp"

namespace game {

class MenuScene : public Scene {
public:
    MenuScene(const TopbarContext& context, DownloadManager& downloadManager, GameState& gameState);

    void create(const Group& view) override;
    /// The parameter, if there is one, is the `Category*` that the player has just finished.
    void didShow(const std::any& params) override;
    void willHide() override;
    void didHide() override;

    void openOptions() const;

private:
    void refresh();
    void stopWaiting();
    void onCategoryTap(Category& playlist);
    void togglePopup(const Category& playlist, BuyingPopup::Greeting greeting);
    void drawTuto();
    void onTutoTap();

    TopbarContext context_;
    const Toolkit& kit_;
    DownloadManager& downloadManager_;
    GameState& gameState_;
    LoadingPopup loadingPopup_;
    Owner opening_;  ///< Of the wait for a tapped playlist's songs list.

    Group view_;
    std::optional<SceneFiller> sceneFiller_;
    std::optional<CategoriesList> categoriesList_;
    std::optional<Topbar> topbar_;
    std::optional<BuyingPopup> buyingPopup_;
    std::optional<CrossPromoMgr> crossPromo_;
    std::optional<CoachMark> tutoStuff_;
};

}  // namespace game
