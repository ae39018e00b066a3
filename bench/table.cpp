/*
 * Collects rows of two figures, judges each against its limit as it is added, and prints them all
 * at the end. A cost becomes two rows under the same limit, so both of its times have to keep to
 * it. A failure is a row that counts as missed, which is enough to make `allMet` false.
 */
#include "bench/table.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace bench {

void Table::add(std::string what, double figure, double against, std::string_view unit, Limit limit) {
    Line line{.what = std::move(what), .figures = fmt::format("{:.5g} / {:.5g} {}", figure, against, unit)};
    const auto judge = [&](double measured, bool met, fmt::format_string<double> shape) {
        // The braces make temporaries: from a plain name fmt would deduce `double&`, which does
        // not fit `format_string<double>`.
        line.measured = fmt::format(shape, double{measured});
        line.limit = fmt::format(shape, double{limit.amount});
        line.met = met;
    };
    // 0 / 0 gives NaN, which keeps to no limit on a ratio.
    const double ratio = figure / against;
    switch (limit.kind) {
        case Limit::Kind::Times:
            judge(ratio, ratio <= limit.amount, "{:.3g}x");
            break;
        case Limit::Kind::Fraction:
            // 30 against 600 is 0.05, shown as 1/20, and meets a limit of 1/10: here the larger
            // number under the line is the better.
            judge(1 / ratio, ratio <= 1 / limit.amount, "1/{:.0f}");
            break;
        case Limit::Kind::MegabytesMore:
            judge(figure - against, figure - against <= limit.amount, "{:+.3g} MB");
            break;
        case Limit::Kind::PercentMore:
            judge(100 * (ratio - 1), 100 * (ratio - 1) <= limit.amount, "{:+.1f}%");
            break;
    }
    lines_.push_back(std::move(line));
}

void Table::add(const std::string& what, Cost figure, Cost against, Limit limit) {
    add(what, figure.elapsed, against.elapsed, "ms", limit);
    add("    the same in CPU time", figure.cpu, against.cpu, "ms", limit);
}

void Table::addFailure(std::string what) {
    lines_.push_back({.what = std::move(what), .figures = "could not be measured"});
}

void Table::print() const {
    constexpr auto columns = "{:<62} {:>26} {:>9} {:>7}  {}\n";
    fmt::print("\n");
    fmt::print(columns, "what / against", "figures", "measured", "limit", "");
    for (const Line& line : lines_) {
        fmt::print(columns, line.what, line.figures, line.measured, line.limit, line.met ? "met" : "MISSED");
    }
}

bool Table::allMet() const {
    // A table without rows counts as met.
    return std::ranges::all_of(lines_, &Line::met);
}

}  // namespace bench
