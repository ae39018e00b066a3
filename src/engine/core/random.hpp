/// The one source of chance: the same seed gives the same game on every machine.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    /// From `low` to `high`, both included, with equal chances.
    int between(int low, int high);

    /// From 0 up to, but not including, 1.
    double fraction();

    /// One element of a list that is not empty.
    template <typename List>
    const auto& pick(const List& list) {
        return list[static_cast<std::size_t>(between(0, static_cast<int>(list.size()) - 1))];
    }

private:
    std::uint64_t next();

    std::uint64_t state_;
};

}  // namespace engine
