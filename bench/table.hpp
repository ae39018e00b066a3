/// The closing table: each figure beside what it is held against, and whether it keeps to its limit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "bench/cost.hpp"

namespace bench {

struct Limit {
    enum class Kind { Times, Fraction, MegabytesMore, PercentMore };

    Kind kind = Kind::Times;
    double amount = 1;  ///< Of a fraction, what it is one part of.
};

class Table {
public:
    void add(std::string what, double figure, double against, std::string_view unit, Limit limit);
    /// A line for the elapsed time and one for the CPU time.
    void add(const std::string& what, Cost figure, Cost against, Limit limit);
    void addFailure(std::string what);

    void print() const;
    bool allMet() const;

private:
    struct Line {
        std::string what;
        std::string figures;
        std::string measured;
        std::string limit;
        bool met = false;
    };

    std::vector<Line> lines_;
};

}  // namespace bench
