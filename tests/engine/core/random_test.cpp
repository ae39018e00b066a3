/*
 * Draws 5000 numbers from two equally seeded generators in step and expects each of five values
 * about 1000 times.
 */
#include "engine/core/random.hpp"

#include <gtest/gtest.h>

#include <map>

namespace engine {
namespace {

TEST(Chance, IsEvenIncludesBothEndsAndRepeatsWithItsSeed) {
    Random random(7);
    Random twin(7);
    std::map<int, int> counts;
    for (int draw = 0; draw < 5000; ++draw) {
        const int value = random.between(-2, 2);
        ASSERT_EQ(value, twin.between(-2, 2));
        ++counts[value];
    }
    for (int value = -2; value <= 2; ++value) EXPECT_NEAR(counts[value], 1000, 100);
    // Reading the counts above adds missing entries, so this catches values outside the range.
    EXPECT_EQ(counts.size(), 5U);
    EXPECT_NE(Random(1).fraction(), Random(2).fraction());
}

}  // namespace
}  // namespace engine
