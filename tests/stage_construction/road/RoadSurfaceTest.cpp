// Road part surfaces: strips of the part's width along each branch, facing up, meeting their neighbours.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/math/Rotation.h"
#include "stage_construction/road/RoadPartBuilder.h"
#include "stage_construction/road/RoadParts.h"
#include "stage_construction/road/RoadPartsFork.h"
#include "stage_construction/road/RoadSurface.h"
#include "support/VectorMatchers.h"

using namespace Assets::MainGame::InGame::Stages;
using Engine::Vector3;

namespace {

// Checks the winding of each triangle through its normal. For example, (-3, 0, 0), (-3, 0, 10),
// (3, 0, 10) gives the cross product (0, 60, 0), which points up; swapping two corners would point
// it down. A triangle without area has no valid normal and fails too.
void ExpectFacingUp(const RoadSurface& surface) {
    ASSERT_EQ(surface.Indices().size() % 3, 0u);
    for (std::size_t i = 0; i < surface.Indices().size(); i += 3) {
        const Vector3& a = surface.Vertices()[surface.Indices()[i]];
        const Vector3& b = surface.Vertices()[surface.Indices()[i + 1]];
        const Vector3& c = surface.Vertices()[surface.Indices()[i + 2]];
        EXPECT_GT(glm::normalize(glm::cross(b - a, c - a)).y, 0.99f);
    }
}

}  // namespace

TEST(RoadSurface, StraightIsOneQuadOfItsWidth) {
    auto piece = Engine::GameObject::CreateTemplate("piece");
    // The piece is moved and turned, yet the vertices expected below are plain local values,
    // because a surface is given in the part's own space.
    piece->GetTransform().SetPositionAndRotation({5, 1, 5}, Engine::Rotation::Euler(0, 40, 0));
    RoadParts& part = RoadPartBuilder::Straight(piece->GetTransform(), "straight", 10.f, 6.f);
    const RoadSurface surface = RoadSurface::Of(part);
    ASSERT_EQ(surface.Vertices().size(), 4u);
    // Each cross-section adds its left vertex and then its right one. A width of 6 puts them 3 to
    // either side, so index 0 is the start's left corner and index 3 the end's right corner.
    ExpectNear(surface.Vertices()[0], {-3, 0, 0});
    ExpectNear(surface.Vertices()[3], {3, 0, 10});
    EXPECT_EQ(surface.Indices().size(), 6u);
    ExpectFacingUp(surface);
}

TEST(RoadSurface, CurveFollowsItsArcAndEndsAcrossItsEndMarker) {
    auto piece = Engine::GameObject::CreateTemplate("piece");
    RoadParts& part = RoadPartBuilder::Curve(piece->GetTransform(), "curve", 90.f, 10.f);
    const RoadSurface surface = RoadSurface::Of(part);
    // 90 degrees in steps of at most 5: 18 steps, 19 cross-sections.
    ASSERT_EQ(surface.Vertices().size(), 38u);
    ExpectFacingUp(surface);
    // The last cross-section lies along the end marker's right axis, where the next part's first one lies.
    const Engine::Transform& end = part.End(0);
    // The part is built with the default width, whose half is 2.
    ExpectNear(surface.Vertices()[36], end.LocalPosition() - end.LocalRotation() * Vector3(2, 0, 0));
    ExpectNear(surface.Vertices()[37], end.LocalPosition() + end.LocalRotation() * Vector3(2, 0, 0));
    for (const Vector3& vertex : surface.Vertices()) {
        // The centre line has a radius of 10, so the inner edge lies at 8 and the outer one at 12;
        // the absolute difference covers both.
        const float fromCentre = glm::length(vertex - Vector3(10, 0, 0));
        EXPECT_NEAR(std::abs(fromCentre - 10.f), 2.f, 0.05f);
    }
}

TEST(RoadSurface, ForkCoversBothBranches) {
    auto piece = Engine::GameObject::CreateTemplate("piece");
    RoadPartsFork& fork = RoadPartBuilder::Fork(piece->GetTransform(), "fork", 3.5f, 14.f);
    const RoadSurface surface = RoadSurface::Of(fork);
    ExpectFacingUp(surface);
    const auto& vertices = surface.Vertices();
    // The vertices of branch 0 fill the first half and those of branch 1 the second, so half - 1
    // is the last right-hand vertex of branch 0.
    const std::size_t half = vertices.size() / 2;
    ExpectNear(vertices[half - 1], {5.5f, 0, 14});
    ExpectNear(vertices.back(), {-1.5f, 0, 14});
    // The branch ends at x = 3.5, with edges at 1.5 and 5.5. Both have z = 14, so the cut runs
    // straight across the end marker and fits the next part, although the arc arrives there at a
    // slant.
    ExpectNear(vertices[half - 2], {1.5f, 0, 14});
}
