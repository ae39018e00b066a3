/*
 * Drives a table of 500 rows by touch and wheel, and checks which rows exist, what the rows are
 * told of a touch, and that a handler may destroy what it was called for. The fixture's render
 * handler labels a button with the row's number, so the texts on screen tell which rows exist. Its
 * touch handler records the touches in order, for comparison as one list.
 */
#include "engine/widgets/table_view.hpp"

#include <gmock/gmock.h>

#include "engine/widgets/button.hpp"
#include "support/device_test.hpp"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

/// 500 numbered rows, three at a time, each with a button at its left end.
class Table : public support::DeviceTest {
protected:
    Table() {
        table.onRowRender(owner(), [this](const TableRow& row) {
            ++rendered;
            Button::create(row.group, {.box = {25, 25, 50, 50}, .label = std::to_string(row.index)});
        });
        table.onRowTouch(
            owner(), [this](const TableRow& row, RowTouch touch) { touches.emplace_back(row.index, touch); });
        for (int row = 0; row < 500; ++row) table.insertRow(50);
    }

    TableView table = TableView::create(stage(), {.box = {160, 75, 320, 150}});
    int rendered = 0;
    std::vector<std::pair<int, RowTouch>> touches;
};

TEST_F(Table, OnlyRowsInViewExist) {
    EXPECT_EQ(rendered, 3);
    press({200, 140});
    // The finger moves up by 120, so the view spans 120 to 270 of the content: from row 2 (100 to
    // 150) to row 5 (250 to 300), four rows instead of three.
    slide({200, 20});
    EXPECT_THAT(texts(), UnorderedElementsAre("2", "3", "4", "5"));
    EXPECT_FALSE(table.rowAt(0));
    release();

    wheel({200, 100}, -10'000);
    advance(1s);
    EXPECT_THAT(texts(), UnorderedElementsAre("497", "498", "499"));

    table.deleteAllRows();
    table.insertRow(50);
    EXPECT_EQ(table.rowCount(), 1);
    EXPECT_THAT(texts(), ElementsAre("0"));
}

TEST_F(Table, ATouchIsATapAPressOrNothingToItsRow) {
    tap({200, 25});
    // The button takes this touch for itself: the expected list holds a single Tap for row 0, from
    // the line above.
    tapText("0");

    press({200, 75});
    advance(200ms);
    release();

    press({200, 125});
    advance(200ms);
    // The move of 20 ends within row 2 (100 to 150), yet it turns the press into Cancelled instead
    // of Release.
    slide({200, 145});
    release();

    advance(1s);
    // Too quick to count as a press first, so the row hears nothing of it.
    drag({200, 125}, {200, 25}, 100ms);

    using enum RowTouch;
    EXPECT_THAT(touches, ElementsAre(Pair(0, Tap), Pair(1, Press), Pair(1, Release), Pair(2, Press),
                                     Pair(2, Cancelled)));
}

TEST_F(Table, AHandlerMayDeleteTheRowsOrTheTable) {
    table.onRowTouch(owner(), [&](const TableRow&, RowTouch) { table.deleteAllRows(); });
    tap({200, 25});
    EXPECT_TRUE(texts().empty());

    for (int row = 0; row < 10; ++row) table.insertRow(50);
    // Set once the rows are in, so that inserting them does not remove the table; the drag does,
    // by bringing in a new row.
    table.onRowRender(owner(), [&](const TableRow&) { table.remove(); });
    drag({200, 140}, {200, 10});
    EXPECT_FALSE(table);
}

}  // namespace
}  // namespace engine
