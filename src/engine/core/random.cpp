#include "engine/core/random.hpp"

namespace engine {

int Random::between(int low, int high) {
    if (high <= low) return low;
    // With 64 bits against a span of at most 32, the bias of the remainder is too small to observe.
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low) + 1;
    return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
}

double Random::fraction() {
    return static_cast<double>(next() >> 11U) * 0x1p-53;
}

// SplitMix64. The standard distributions differ between libraries, so they would not replay a seed.
std::uint64_t Random::next() {
    std::uint64_t bits = state_ += 0x9e3779b97f4a7c15U;
    bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
    bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
    return bits ^ (bits >> 31U);
}

}  // namespace engine
