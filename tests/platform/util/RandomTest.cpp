// The seeded generator: same draws for a seed, bounds of every range, rough uniformity.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/util/Random.h"

using Engine::Random;

namespace {

// Checks that the generator repeats its sequence for a seed, keeps its values inside each
// requested range and spreads them roughly evenly. This helper seeds the shared generator and then
// mixes the kinds of draw in a fixed order, eight numbers in each of eight rounds, so one
// comparison covers them together. The other tests also seed first, because the state is shared
// and the draws would otherwise depend on what ran before.
std::vector<float> Draws(int seed) {
    Random::InitState(seed);
    std::vector<float> draws;
    for (int i = 0; i < 8; ++i) {
        draws.push_back(Random::Value());
        draws.push_back(static_cast<float>(Random::Range(-50, 50)));
        draws.push_back(Random::Range(2.f, 3.f));
        const auto circle = Random::InsideUnitCircle();
        const auto sphere = Random::InsideUnitSphere();
        draws.insert(draws.end(), {circle.x, circle.y, sphere.x, sphere.y, sphere.z});
    }
    return draws;
}

}  // namespace

TEST(Random, ASeedGivesTheSameDrawsEveryTime) {
    EXPECT_EQ(Draws(42), Draws(42));
    EXPECT_NE(Draws(42), Draws(43));
    // A negative seed must lead to its own sequence, not fall together with 0.
    EXPECT_NE(Draws(0), Draws(-1));
}

// Fixed outputs (checked against a separate reference implementation): a change of generator or seeding
// would change every seeded run, so it must show here.
TEST(Random, DrawsForASeedAreFixed) {
    Random::InitState(12345);
    std::vector<int> draws;
    for (int i = 0; i < 6; ++i) draws.push_back(Random::Range(0, 1000000));
    EXPECT_EQ(draws, (std::vector<int>{538890, 581685, 478554, 941220, 295183, 117340}));
}

TEST(Random, WholeRangeExcludesItsMaximum) {
    Random::InitState(7);
    bool sawMin = false, sawLast = false;
    // Seven values are possible, so missing either end in 2000 draws is practically out of the
    // question.
    for (int i = 0; i < 2000; ++i) {
        const int value = Random::Range(-3, 4);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 4);
        sawMin |= value == -3;
        sawLast |= value == 3;
    }
    EXPECT_TRUE(sawMin && sawLast);
    // An empty range returns its minimum, while a reversed one throws.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(9, 10), 9);
    EXPECT_THROW(Random::Range(4, 3), std::invalid_argument);
    for (int i = 0; i < 100; ++i) {
        // The width of this range does not fit an int, so a plain signed subtraction of the bounds
        // would overflow.
        EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
        EXPECT_GE(Random::Range(INT_MAX - 1, INT_MAX), INT_MAX - 1);
    }
}

TEST(Random, WholeRangeIsRoughlyUniform) {
    Random::InitState(99);
    int counts[10] = {};
    for (int i = 0; i < 100000; ++i) ++counts[Random::Range(0, 10)];
    // The expected spread is about 95 around 10000, so 600 is more than six standard deviations.
    for (int count : counts) EXPECT_NEAR(count, 10000, 600);
}

TEST(Random, FloatRangesIncludeBothEnds) {
    Random::InitState(3);
    // Each starts at the opposite end, so the first draws replace them.
    float low = 1.f, high = 0.f;
    for (int i = 0; i < 20000; ++i) {
        const float value = Random::Value();
        ASSERT_GE(value, 0.f);
        ASSERT_LE(value, 1.f);
        low = std::min(low, value);
        high = std::max(high, value);
        const float ranged = Random::Range(-2.5f, 4.f);
        ASSERT_GE(ranged, -2.5f);
        ASSERT_LE(ranged, 4.f);
        // Unlike whole ranges, float ranges take their bounds in either order.
        const float reversed = Random::Range(4.f, -2.5f);
        ASSERT_GE(reversed, -2.5f);
        ASSERT_LE(reversed, 4.f);
    }
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    EXPECT_EQ(Random::Range(1.5f, 1.5f), 1.5f);
}

TEST(Random, PointsLieInsideTheUnitShapes) {
    Random::InitState(11);
    float farthest = 0.f;
    for (int i = 0; i < 5000; ++i) {
        // The small margin allows for rounding in the length of a point near the edge.
        ASSERT_LE(glm::length(Random::InsideUnitCircle()), 1.f + 1e-6f);
        const float length = glm::length(Random::InsideUnitSphere());
        ASSERT_LE(length, 1.f + 1e-6f);
        farthest = std::max(farthest, length);
    }
    // About 27% of a ball's volume lies beyond radius 0.9, so evenly spread points reach it
    // easily; points bunched near the centre would not.
    EXPECT_GT(farthest, 0.9f);
}
