// Geometry helpers: wrapped indices, circumcentres, angles, rotations, inverse scales.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "support/RuntimeFixture.h"
#include "toolkit/util/Util.h"

using Engine::Vector2;
using Engine::Vector3;

namespace {
// Compares geometry and colour helpers with results worked out by hand. The functions on plain
// numbers and vectors run without the engine; the default scale needs a transform, so that test
// has a fixture with a runtime. Angles share one convention, 0 at +y and growing clockwise, so the
// angle and rotation tests must agree with each other.
void ExpectNear(const Vector3& actual, const Vector3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}
}  // namespace

TEST(UtilGeometry, GetLoopIDWrapsIntoTheLength) {
    // C++ keeps the sign of the dividend, so -1 % 5 is -1 and needs 5 added to give 4, while -5
    // has remainder 0 and must stay 0. A length of 0 can't be divided by and returns the id
    // unchanged.
    const struct {
        int id, length, expected;
    } cases[] = {{-1, 5, 4}, {7, 5, 2}, {5, 5, 0}, {0, 5, 0}, {-5, 5, 0}, {-6, 5, 4}, {3, 0, 3}, {-2, 0, -2}};
    for (const auto& c : cases)
        EXPECT_EQ(Util::GetLoopID(c.id, c.length), c.expected) << c.id << " " << c.length;
    EXPECT_THROW(Util::GetLoopID(1, -3), std::invalid_argument);
}

TEST(UtilGeometry, CircumcenterOrCentroidForPointsInALine) {
    // In the right-angled case the centre is the middle of the longest side, (1, 1). Points in a
    // line have no circle, so their mean is returned: (0 + 1 + 2) / 3 = 1. In the last case all
    // three points lie 10 away from (10, 0, 0).
    const struct {
        const char* what;
        Vector3 a, b, c, expected;
    } cases[] = {
        {"right angle", {0, 0, 0}, {2, 0, 0}, {0, 2, 0}, {1, 1, 0}},
        {"in a line", {0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {1, 0, 0}},
        {"all the same", {3, 1, 2}, {3, 1, 2}, {3, 1, 2}, {3, 1, 2}},
        {"road arc in the ground plane", {0, 0, 0}, {10, 0, 10}, {20, 0, 0}, {10, 0, 0}},
    };
    for (const auto& c : cases) ExpectNear(Util::CalcCircumcenter(c.a, c.b, c.c), c.expected, c.what);
}

TEST(UtilGeometry, AnglesArePositiveClockwise) {
    EXPECT_NEAR(Util::ConvertDir2Angle({1.f, 0.f}), 90.f, 1e-4f);
    EXPECT_NEAR(Util::ConvertDir2Angle({-1.f, 0.f}), -90.f, 1e-4f);
    // Straight down could be 180 or -180; the positive one is returned.
    EXPECT_NEAR(Util::ConvertDir2Angle({0.f, -1.f}), 180.f, 1e-4f);
    // The result is the first vector's angle measured clockwise from the second, so swapping the
    // arguments flips the sign.
    EXPECT_NEAR(Util::Convert2Vec2Angle({1.f, 0.f}, {0.f, 1.f}), 90.f, 1e-4f);
    EXPECT_NEAR(Util::Convert2Vec2Angle({0.f, 1.f}, {1.f, 0.f}), -90.f, 1e-4f);

    const Vector2 turned = Util::RotateVector2({0.f, 1.f}, 90.f);
    EXPECT_NEAR(turned.x, 1.f, 1e-6f);
    EXPECT_NEAR(turned.y, 0.f, 1e-6f);
    ExpectNear(Util::RotateVector2XZ({0.f, 5.f, 1.f}, 90.f), {1.f, 5.f, 0.f}, "XZ keeps y");
}

TEST(UtilGeometry, ModRotAngleTakesTheShortWay) {
    const struct {
        // The result is the previous angle shifted by whole turns until the next one is at most
        // 180 away. From 10 to 350 it becomes 370, leaving 20 to turn; 720 before 10 becomes 360.
        // Exactly 180 apart is left alone.
        float prev, after, expected;
    } cases[] = {{10, 350, 370}, {350, 10, -10}, {10, 100, 10}, {0, 180, 0}, {0, -181, -360}, {720, 10, 360}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(Util::ModRotAngle(c.prev, c.after), c.expected) << c.prev;
    ExpectNear(Util::ModRotVec({10, 350, 10}, {350, 10, 20}), {370, -10, 10}, "per component");
}

class UtilScale : public RuntimeFixture {};

TEST_F(UtilScale, DefaultScaleCancelsTheParentsWorldScale) {
    Engine::GameObject& parent = Engine::GameObject::Create("parent");
    parent.GetTransform().SetLocalScale({2.f, 0.f, 0.5f});
    // A child with this scale has world scale 1: 2 * 0.5 and 0.5 * 2. A zero has no inverse, so
    // that axis gets a fallback.
    ExpectNear(Util::GetDefaultScale(parent.GetTransform()), {0.5f, 1.f, 2.f}, "zero axis gives 1");
}

TEST(UtilGeometry, CreateRGB255ScalesToOne) {
    // All four channels, alpha included, are divided by 255, so 51 gives 0.2.
    EXPECT_EQ(Util::CreateRGB255(255, 0, 51, 255), (Engine::Color{1.f, 0.f, 0.2f, 1.f}));
}
