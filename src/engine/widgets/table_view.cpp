/*
 * Keeps a running list of row edges and gives a group only to the rows that cross the view. A new
 * row extends the list and is rendered at once if in view; later, each scroll step moves the bar
 * and has `updateRows` drop the rows that left and render those that came in. A render handler has
 * to be set before the first `insertRow`, or it misses the rows rendered by then.
 */
#include "engine/widgets/table_view.hpp"

#include <algorithm>
#include <map>
#include <vector>

#include "engine/display/display.hpp"
#include "engine/display/shape.hpp"
#include "engine/widgets/scroll_view.hpp"

namespace engine {
namespace {

constexpr double barWidth = 3;
constexpr double barInset = 2;
constexpr double shortestBar = 20;
constexpr Color barColor{0.5, 0.5, 0.5, 0.7};
constexpr Millis barLinger = 500ms;
constexpr Millis barFadeTime = 250ms;

}  // namespace

struct TableViewState : Owner, std::enable_shared_from_this<TableViewState> {
    TableViewState(const Group& body, const TableViewOptions& settings);

    // The list starts with the top padding alone and is never empty. With a padding of 10, rows of
    // 40 and 60 make it 10, 50, 110: two rows.
    int rowCount() const { return static_cast<int>(edges.size()) - 1; }
    double edge(int index) const { return edges[static_cast<std::size_t>(index)]; }
    double contentHeight() const { return edges.back() + options.bottomPadding; }
    bool inView(int index) const;

    void updateRows();
    void showRow(int index);
    void flashBar();
    bool touch(const TableRow& row, const Touch& touch);

    TableViewOptions options;
    ScrollView scroll;
    Shape bar;
    Task barFade;
    std::vector<double> edges;  ///< The top of each row, then the bottom of the last.
    std::map<int, Group> rowsInView;
    std::optional<int> heldRow;
    Task press;  ///< Pending while the touch is still short enough for a tap.
    Signal<const TableRow&> rowRendered;
    Signal<const TableRow&, RowTouch> rowTouched;
};

TableViewState::TableViewState(const Group& body, const TableViewOptions& settings)
    : Owner(body.display()->scheduler()), options(settings), edges{settings.topPadding} {
    const Box box = options.box;
    scroll = ScrollView::create(body, {.box = {box.w / 2, box.h / 2, box.w, box.h},
                                       .horizontal = false,
                                       .friction = options.friction,
                                       .maxVelocity = options.maxVelocity,
                                       .bounce = options.bounce,
                                       .background = options.background});
    scroll.onScroll(*this, [this] {
        flashBar();
        updateRows();
    });
    if (options.scrollBar) {
        bar = Shape::rect(body, {box.w - barInset, 0, barWidth, shortestBar}, barColor, barWidth / 2);
        bar.setAnchor(1, 0);
        bar.setAlpha(0);
    }
}

bool TableViewState::inView(int index) const {
    const double top = -scroll.contentPosition().y;
    // The index is tested first, since `edge` does no check of its own. A row that only touches
    // the view's border is out.
    return index < rowCount() && edge(index + 1) > top && edge(index) < top + options.box.h;
}

void TableViewState::updateRows() {
    const auto keepAlive = shared_from_this();  // A row's renderer may remove the table.
    // A group tests false once removed, so this also drops a row whose group was removed
    // elsewhere; the loop below renders it again if it is in view.
    std::erase_if(rowsInView, [this](const auto& row) {
        if (!inView(row.first)) row.second.remove();
        return !row.second;
    });
    // The last edge at or above the view's top starts the first row to show. With edges 10, 50,
    // 110 and 60 scrolled away, the search finds 110 and the loop starts at row 1. Within the top
    // padding the result would be -1, hence the 0.
    const auto below = std::ranges::upper_bound(edges, -scroll.contentPosition().y);
    for (int index = std::max(0, static_cast<int>(below - edges.begin()) - 1); scroll && inView(index);
         ++index) {
        if (!rowsInView.contains(index)) showRow(index);
    }
}

void TableViewState::showRow(int index) {
    const double height = edge(index + 1) - edge(index);
    const Box box{options.box.w / 2, edge(index) + height / 2, options.box.w, height};
    const Group group = Group::createSized(scroll.content(), box);
    // Stored before the handler runs, so that `rowAt` finds the row from inside it.
    rowsInView[index] = group;
    group.onTouch(*this, [this, index](const Touch& step) {
        return touch({index, rowsInView.at(index)}, step);
    });
    group.onTap(*this, [] {});
    rowRendered.emit({index, group});
}

void TableViewState::flashBar() {
    const double height = options.box.h;
    const double range = contentHeight() - height;
    if (!bar || range <= 0) return;
    // The bar is to the view as the view is to the content: a view of 400 on 1600 gives 100, and
    // 600 scrolled of a range of 1200 puts it at 150. The clamp keeps it inside while the content
    // bounces past an end.
    const double length = std::max(shortestBar, height * height / contentHeight());
    bar.setSize({barWidth, length});
    bar.setY((height - length) * std::clamp(-scroll.contentPosition().y / range, 0.0, 1.0));
    bar.setAlpha(1);
    barFade.cancel();
    barFade = animate(bar, {.alpha = 0}, {.time = barFadeTime, .delay = barLinger});
}

bool TableViewState::touch(const TableRow& row, const Touch& touch) {
    if (touch.phase == Touch::Phase::Began) {
        row.group.keepTouch();
        heldRow = row.index;
        press.cancel();
        press = after(options.rowTouchDelay, [this, row] {
            // The row can scroll away or be deleted during the delay, and then no press is
            // reported.
            if (row.group) rowTouched.emit(row, RowTouch::Press);
        });
    }
    if (heldRow != row.index) return false;
    if (touch.phase == Touch::Phase::Began || touch.phase == Touch::Phase::Moved) return true;

    // Read before the cancel, which would end the pending state. With a delay of 110 ms, lifting
    // after 80 gives just a tap; after 300, a release that follows the press. A brief touch that
    // is cancelled reports nothing, as no press was sent.
    const bool brief = press.pending();
    press.cancel();
    heldRow.reset();
    if (touch.phase == Touch::Phase::Ended) {
        rowTouched.emit(row, brief ? RowTouch::Tap : RowTouch::Release);
    } else if (!brief) {
        rowTouched.emit(row, RowTouch::Cancelled);
    }
    return true;
}

TableView TableView::create(const Group& parent, const TableViewOptions& options) {
    if (!parent) return {};
    const Group group = Group::createSized(parent, options.box);
    return {group, std::make_shared<TableViewState>(group, options)};
}

void TableView::onRowRender(const Owner& owner, std::function<void(const TableRow&)> handler) const {
    if (const auto self = state()) self->rowRendered.replace(owner, std::move(handler));
}

void TableView::onRowTouch(const Owner& owner, std::function<void(const TableRow&, RowTouch)> handler) const {
    if (const auto self = state()) self->rowTouched.replace(owner, std::move(handler));
}

void TableView::insertRow(double height) const {
    const auto self = state();
    if (!self) return;
    // A negative height counts as 0, which keeps the edges in the ascending order that the search
    // in `updateRows` needs.
    self->edges.push_back(self->edges.back() + std::max(height, 0.0));
    self->scroll.setScrollHeight(self->contentHeight());
    if (const int index = self->rowCount() - 1; self->inView(index)) self->showRow(index);
}

void TableView::deleteAllRows() const {
    const auto self = state();
    if (!self) return;
    // Keeps the top padding's edge. With no rows left no index is in view, so `updateRows` removes
    // every group; it has to come after this.
    self->edges.resize(1);
    self->heldRow.reset();
    self->updateRows();
    self->scroll.setScrollHeight(0);
    self->scroll.scrollTo({}, 0ms);
}

int TableView::rowCount() const {
    const auto self = state();
    return self ? self->rowCount() : 0;
}

Group TableView::rowAt(int index) const {
    const auto self = state();
    return self && self->rowsInView.contains(index) ? self->rowsInView.at(index) : Group();
}

}  // namespace engine
