// The road's formulas: distance ratio and vector interpolation.
#include <gtest/gtest.h>

#include "stage_construction/road/RoadGeometry.h"
#include "support/VectorMatchers.h"

using namespace Assets::MainGame::InGame::Stages;
using Engine::Vector3;

TEST(RoadGeometry, DistanceRatioComparesDistancesOnly) {
    const Vector3 start{0, 0, 0};
    const Vector3 end{0, 0, 10};
    EXPECT_FLOAT_EQ(RoadGeometry::DistanceRatio(start, start, end), 0.f);
    EXPECT_FLOAT_EQ(RoadGeometry::DistanceRatio(end, start, end), 1.f);
    // Any point on the perpendicular bisector is halfway, however far off the path.
    EXPECT_FLOAT_EQ(RoadGeometry::DistanceRatio({7, 3, 5}, start, end), 0.5f);
    EXPECT_NEAR(RoadGeometry::DistanceRatio({0, 0, 2.5f}, start, end), 0.25f, 1e-6f);
    // Beyond the end the ratio still stays below 1; a zero-length path answers 0.
    EXPECT_LT(RoadGeometry::DistanceRatio({0, 0, 12}, start, end), 1.f);
    EXPECT_FLOAT_EQ(RoadGeometry::DistanceRatio(start, start, start), 0.f);
}

TEST(RoadGeometry, SlerpVectorTurnsByAngleAndBlendsLength) {
    ExpectNear(RoadGeometry::SlerpVector({2, 0, 0}, {0, 0, 2}, 0.5f),
               Vector3(std::sqrt(2.f), 0, std::sqrt(2.f)));
    ExpectNear(RoadGeometry::SlerpVector({1, 0, 0}, {0, 0, 3}, 0.5f), glm::normalize(Vector3(1, 0, 1)) * 2.f);
    // t is clamped.
    ExpectNear(RoadGeometry::SlerpVector({1, 0, 0}, {0, 0, 3}, 2.f), {0, 0, 3});
    ExpectNear(RoadGeometry::SlerpVector({1, 0, 0}, {0, 0, 3}, -1.f), {1, 0, 0});
    // Opposite vectors still turn through a half circle, about the up axis.
    const Vector3 half = RoadGeometry::SlerpVector({1, 0, 0}, {-1, 0, 0}, 0.5f);
    EXPECT_NEAR(glm::length(half), 1.f, 1e-5f);
    EXPECT_NEAR(half.y, 0.f, 1e-5f);
    EXPECT_NEAR(half.x, 0.f, 1e-5f);
}
