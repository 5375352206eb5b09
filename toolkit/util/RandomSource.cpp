// The toolkit's random draws.
#include "toolkit/util/RandomSource.h"

#include <cstdint>
#include <random>

namespace Toolkit {
namespace {

// Draws random numbers from one shared generator that starts from a fixed seed, so runs repeat
// even without a call to Seed. Value and Range advance the same sequence, so an extra draw shifts
// the later ones.
std::mt19937& Generator() {
    static std::mt19937 generator(0u);
    return generator;
}

}  // namespace

void RandomSource::Seed(int seed) {
    Generator().seed(static_cast<std::uint32_t>(seed));
}

float RandomSource::Value() {
    return static_cast<float>(static_cast<double>(Generator()() - std::mt19937::min()) /
                              static_cast<double>(std::mt19937::max() - std::mt19937::min()));
}

int RandomSource::Range(int minInclusive, int maxExclusive) {
    // The distribution needs its low end no higher than its high end; an empty range returns
    // without using up a draw.
    if (maxExclusive <= minInclusive) return minInclusive;
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(Generator());
}

}  // namespace Toolkit
