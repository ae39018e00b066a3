/// The carousel of the maker's other apps at the foot of the home screen.
#pragma once

#include <string>
#include <vector>

#include "engine/device/web.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "game/online/maker_records.hpp"

namespace game {

class GameState;
struct Toolkit;

class CrossPromoMgr : private Owner {
public:
    /// Pages are built only while `scene`, by default the current one, is on screen.
    CrossPromoMgr(const Toolkit& kit, GameState& gameState, const Group& view, std::string scene = {});

    /// Asks the maker's service for the promotions, which it keeps in the cache.
    void fetchPromotions();
    /// Builds the pages from the cache as soon as there is one.
    void loadPromo();
    /// Builds them afresh.
    void reset(std::string scene);

    /// The first call starts the automatic move, which also runs while the carousel is hidden.
    void show();
    void hide();

    /// Shows the promotions once a request for them has succeeded.
    void networkCallback(const WebReply& event);
    /// Draws one promotion as the row of a list.
    void rowRender(const Group& row, const Promotion& promotion);

private:
    bool checkCache() const;
    void showPromo();
    void createList();
    void insertPage(const Promotion& promotion, double offset);
    void insertTexts(const Promotion& promotion, const Group& page) const;
    void insertButton(const Promotion& promotion, const Group& page);
    /// A placeholder stands in while the icon is fetched.
    void insertLogo(const Promotion& promotion, const Group& parent, Box box);
    void buttonClick(const Promotion& promotion) const;

    void rowTouch(const Touch& touch);
    void armAutoMove();
    void autoMove();
    void scrollToPage(int page);
    int pageCount() const { return static_cast<int>(promotions_.size()); }

    const Toolkit& kit_;
    GameState& gameState_;
    std::string scene_;
    double pageWidth_;
    FileRef iconMask_;
    Group group_;
    ScrollView list_;
    Owner pages_;  ///< Of the buttons and the icon downloads, which end with the list.
    std::vector<Promotion> promotions_;
    int index_ = 1;  ///< The page from which the automatic move goes on.
    double scrollStart_ = 0;
    Task fetching_;
    Task autoMoveTimer_;
};

}  // namespace game
