/// The strip of the maker's other apps at the foot of the earlier home screen.
#pragma once

#include <vector>

#include "engine/core/owner.hpp"
#include "engine/device/web.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "game/online/maker_records.hpp"

namespace game {
class MakerService;
struct Toolkit;
}  // namespace game

namespace game::legacy {

struct Connection;
struct Session;

/// It appears once the promotions are in, at a moment when neither the tutorial nor a popup is up.
class CrossPromoStrip : private Owner {
public:
    /// Asks for the promotions if the network is there, and never again.
    CrossPromoStrip(const Toolkit& kit, MakerService& maker, const Session& session,
                    const Connection& connection, const Group& view);

private:
    void CheckPromoService();
    void buildWhenReady();
    void build();
    void LoadCrossPromo();
    bool drawLogo(const FileRef& file, const Group& page) const;
    Web::Listener PromoCallback(const FileRef& file, const Group& page) const;
    void drawTexts(const Promotion& app, const Group& page) const;
    void drawFreeLabel(const Group& page) const;

    void scheduleMove();
    void AutoMoveCrossPromo();
    void onSwipe(const Touch& touch);
    /// The page becomes the current one on arrival, and the wait for the next move begins.
    void settleOn(int page, Millis time);
    void openApp() const;

    int pageCount() const { return static_cast<int>(promoData_.size()); }
    Point positionOf(int page) const { return {-page * pageWidth_, 0}; }

    const Toolkit& kit_;
    const Session& session_;
    double pageWidth_;
    Group group_;
    ScrollView scrollView_;
    std::vector<Promotion> promoData_;
    int page_ = 0;  ///< Counted from 0.
    Task nextMove_;
};

}  // namespace game::legacy
