/// The list of languages to choose from, which fades in and out.
#pragma once

#include "engine/core/owner.hpp"
#include "engine/core/signal.hpp"
#include "engine/widgets/table_view.hpp"
#include "game/foundation/prelude.hpp"

namespace game {
struct Toolkit;
}

namespace game::legacy {

class LangList : private Owner {
public:
    /// Starts hidden.
    LangList(const Toolkit& kit, const Group& parent);

    /// Shows the list, or hides it if it is showing.
    void showList() const;
    void hideLangList() const;

    /// The language has changed, and the player has been told that their progress starts over.
    Signal<> changed;

private:
    void onRowRender(const TableRow& row) const;
    void onRowTouch(const TableRow& row, RowTouch touch);

    const Toolkit& kit_;
    TableView list_;
};

}  // namespace game::legacy
