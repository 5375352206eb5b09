// The engine's seedable random generator (xoshiro128**, seeded through splitmix64).
#include "platform/util/Random.h"

#include <cmath>
#include <random>
#include <stdexcept>
#include <string>

#include "platform/core/RuntimeState.h"

namespace Engine {
namespace {

// 2^24 - 1: every 24-bit value maps exactly onto a float, and the largest maps onto 1.
constexpr float VALUE_SCALE = 1.f / 16777215.f;

// Advances `x` by a fixed odd step and returns a scrambled copy, so repeated calls on the same
// variable give successive words of one sequence.
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// `seed` is a by-value copy that SplitMix64 advances, so two calls fill the four words, low half
// first. The scramble is one-to-one and the two inputs differ, so both words cannot be 0; an
// all-zero state would make NextUInt return 0 forever.
std::array<std::uint32_t, 4> StateFromSeed(std::uint64_t seed) {
    std::array<std::uint32_t, 4> state{};
    for (std::size_t i = 0; i < state.size(); i += 2) {
        const std::uint64_t word = SplitMix64(seed);
        state[i] = static_cast<std::uint32_t>(word);
        state[i + 1] = static_cast<std::uint32_t>(word >> 32);
    }
    return state;
}

// `k` must lie in 1..31, since 0 would shift by the full 32 bits, which is undefined.
constexpr std::uint32_t RotateLeft(std::uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}

}  // namespace

Random::Generator::Generator() {
    std::random_device device;
    state = StateFromSeed((static_cast<std::uint64_t>(device()) << 32) | device());
}

std::array<std::uint32_t, 4>& Random::State() {
    return RuntimeState::Get<Generator>().state;
}

// Going through uint32 stops sign extension: seed -1 becomes 4294967295, not 64 set bits.
void Random::InitState(int seed) {
    State() = StateFromSeed(static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed)));
}

std::uint32_t Random::NextUInt() {
    auto& s = State();
    // Result and `t` come from s[1] before the mixing changes it. The steps below use words
    // already updated, so their order fixes the sequence.
    const std::uint32_t result = RotateLeft(s[1] * 5, 7) * 9;
    const std::uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = RotateLeft(s[3], 11);
    return result;
}

float Random::Value() {
    return static_cast<float>(NextUInt() >> 8) * VALUE_SCALE;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive < minInclusive) {
        throw std::invalid_argument("Random::Range: max " + std::to_string(maxExclusive) + " is below min " +
                                    std::to_string(minInclusive));
    }
    // Returns without a draw; a span of 0 would also divide by zero below.
    if (maxExclusive == minInclusive) return minInclusive;
    // Lemire's multiply-and-reject: unbiased over any span that fits in 32 bits.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // This is 2^32 mod span. For Range(1, 7) the span is 6 and the threshold 4; a draw of
    // 3000000000 gives product 18000000000, whose high half is 4, so the result is 5.
    const std::uint64_t threshold = ((std::uint64_t{1} << 32) - span) % span;
    std::uint64_t product = std::uint64_t{NextUInt()} * span;
    while ((product & 0xFFFFFFFFULL) < threshold) product = std::uint64_t{NextUInt()} * span;
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(product >> 32));
}

float Random::Range(float min, float max) {
    return std::lerp(min, max, Value());
}

Vector2 Random::InsideUnitCircle() {
    while (true) {
        // Braces evaluate left to right, so x takes the first draw and y the second. Points
        // outside the circle are redrawn, so the number of draws varies.
        const Vector2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (point.x * point.x + point.y * point.y <= 1.f) return point;
    }
}

Vector3 Random::InsideUnitSphere() {
    while (true) {
        const Vector3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (point.x * point.x + point.y * point.y + point.z * point.z <= 1.f) return point;
    }
}

}  // namespace Engine
