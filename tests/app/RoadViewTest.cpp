// Where the bot sees an object across its road: measured from the road's own centre line, so a curve does
// not shift it the way the runner's straight-ahead axes would.
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "app/autoplay/RoadView.h"

using App::RoadView;
using Assets::MainGame::InGame::Stages::RoadPath;
using Engine::Vector3;

TEST(RoadView, OffsetsAreTakenAcrossTheRoadOnStraightsAndCurves) {
    const Engine::Quaternion north{1.f, 0.f, 0.f, 0.f};
    const Engine::Quaternion east = glm::angleAxis(glm::radians(90.f), Vector3(0.f, 1.f, 0.f));
    const RoadPath straight = RoadPath::Straight({0.f, 0.f, 0.f}, north, {0.f, 0.f, 20.f}, north);
    // A quarter turn to the right, radius 10, about the centre (10, 0, 0).
    const float r = 10.f;
    const RoadPath curve = RoadPath::Arc(
        {0.f, 0.f, 0.f}, north, {r - r * std::cos(glm::radians(45.f)), 0.f, r * std::sin(glm::radians(45.f))},
        {r, 0.f, r}, east);
    const auto onCircle = [r](float radius, float degrees) {
        return Vector3(r - radius * std::cos(glm::radians(degrees)), 0.f,
                       radius * std::sin(glm::radians(degrees)));
    };
    struct Case {
        const char* name;
        const RoadPath& path;
        Vector3 point;
        float offset;
    };
    const std::vector<Case> cases = {
        {"right of a straight", straight, {1.f, 0.f, 12.f}, 1.f},
        {"left of a straight", straight, {-1.5f, 0.f, 3.f}, -1.5f},
        {"inside the curve is its right", curve, onCircle(9.f, 60.f), 1.f},
        {"outside the curve is its left", curve, onCircle(11.5f, 30.f), -1.5f},
        {"on the centre line of the curve", curve, onCircle(10.f, 75.f), 0.f},
    };
    for (const Case& c : cases) EXPECT_NEAR(RoadView::OffsetFrom(c.path, c.point), c.offset, 0.03f) << c.name;
}
