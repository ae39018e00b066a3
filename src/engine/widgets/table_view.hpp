/// A scrolling list of rows, each drawn only while it is in view.
#pragma once

#include <functional>
#include <optional>

#include "engine/widgets/widget.hpp"

namespace engine {

struct TableViewOptions {
    Box box;
    std::optional<Color> background;
    double topPadding = 0;
    double bottomPadding = 0;
    double friction = 0.972;
    double maxVelocity = 2;
    bool bounce = true;
    bool scrollBar = true;
    Millis rowTouchDelay =
        110ms;  ///< A touch shorter than this is a tap; a longer one a press and a release.
};

struct TableRow {
    int index = 0;  ///< From 0.
    Group group;    ///< Sized like the row, and removed when the row scrolls out of view.
};

enum class RowTouch { Tap, Press, Release, Cancelled };

struct TableViewState;

class TableView : public Widget<TableViewState> {
public:
    using Widget::Widget;

    static TableView create(const Group& parent, const TableViewOptions& options);

    void onRowRender(const Owner& owner, std::function<void(const TableRow&)> handler) const;
    void onRowTouch(const Owner& owner, std::function<void(const TableRow&, RowTouch)> handler) const;

    void insertRow(double height) const;
    void deleteAllRows() const;
    int rowCount() const;
    /// Empty while that row is out of view.
    Group rowAt(int index) const;
};

}  // namespace engine
