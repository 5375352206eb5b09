// Transform hierarchy: world and local placement, re-parenting, rotations.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/math/Rotation.h"
#include "support/RuntimeFixture.h"
#include "support/VectorMatchers.h"

using namespace Engine;

// Checks the rotation helpers and how a Transform's world placement follows from its local values
// and its parents. The rotation tests need no runtime and stand alone, while the hierarchy tests
// use this fixture because they create game objects. They typically change one transform and read
// the effect on another, or change the parent and see which values stay.
class Transforms : public RuntimeFixture {};

TEST(Rotations, EulerFollowsTheGameFrame) {
    // One quarter turn about each axis pins down its sign: yaw takes forward to right, pitch takes
    // forward to down, roll takes right to up.
    ExpectNear(Rotation::Euler(0, 90, 0) * VECTOR3_FORWARD, VECTOR3_RIGHT);
    ExpectNear(Rotation::Euler(90, 0, 0) * VECTOR3_FORWARD, -VECTOR3_UP);
    ExpectNear(Rotation::Euler(0, 0, 90) * VECTOR3_RIGHT, VECTOR3_UP);
    // The angles must come back as given, so 270 and 350 may not return as -90 and -10.
    const Vector3 angles[] = {{10, 20, 30}, {0, 270, 0}, {350, 45, 5}, {80, 10, 0}};
    for (const Vector3& euler : angles) ExpectNear(Rotation::ToEuler(Rotation::Euler(euler)), euler);
}

TEST(Rotations, LookRotationPointsForwardAndKeepsUp) {
    // The direction is not of unit length, so LookRotation has to cope with that itself.
    const Quaternion look = Rotation::LookRotation({1, 0, 1});
    ExpectNear(look * VECTOR3_FORWARD, glm::normalize(Vector3(1, 0, 1)));
    ExpectNear(look * VECTOR3_UP, VECTOR3_UP);
    // A zero direction has no heading; the result is expected to leave forward where it is.
    ExpectNear(Rotation::LookRotation(VECTOR3_ZERO) * VECTOR3_FORWARD, VECTOR3_FORWARD);
    // Slerp clamps t.
    ExpectNear(Rotation::Slerp(QUATERNION_IDENTITY, Rotation::Euler(0, 90, 0), 2.f) * VECTOR3_FORWARD,
               VECTOR3_RIGHT);
}

TEST_F(Transforms, ChildFollowsParentPlacement) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", parent.GetTransform());
    child.GetTransform().SetLocalPosition({0, 0, 2});
    parent.GetTransform().SetPosition({1, 0, 0});
    parent.GetTransform().SetRotation(Rotation::Euler(0, 90, 0));
    parent.GetTransform().SetLocalScale({2, 2, 2});
    // Scale, then rotation, then position: (0, 0, 2) doubles to (0, 0, 4), the yaw turns it to (4,
    // 0, 0), and the parent's place makes it (5, 0, 0).
    ExpectNear(child.GetTransform().Position(), {5, 0, 0});
    ExpectNear(child.GetTransform().Forward(), VECTOR3_RIGHT);
    ExpectNear(child.GetTransform().LossyScale(), {2, 2, 2});
    ExpectNear(parent.GetTransform().InverseTransformPoint({5, 0, 0}), {0, 0, 2});

    child.GetTransform().SetPosition({1, 0, 4});
    // The way back: (1, 0, 4) less the parent's place is (0, 0, 4), turned back it is (-4, 0, 0),
    // and halved (-2, 0, 0).
    ExpectNear(child.GetTransform().LocalPosition(), {-2, 0, 0});
}

TEST_F(Transforms, ReparentKeepsWorldPlacementOrLocalValues) {
    GameObject& a = GameObject::Create("a");
    GameObject& b = GameObject::Create("b");
    GameObject& item = GameObject::Create("item");
    a.GetTransform().SetPosition({10, 0, 0});
    b.GetTransform().SetPosition({0, 5, 0});
    b.GetTransform().SetRotation(Rotation::Euler(0, 180, 0));
    item.GetTransform().SetPosition({1, 1, 1});

    item.GetTransform().SetParent(&b.GetTransform(), true);
    ExpectNear(item.GetTransform().Position(), {1, 1, 1});
    // (1, 1, 1) less b's place is (1, -4, 1), and undoing the half turn negates x and z.
    ExpectNear(item.GetTransform().LocalPosition(), {-1, -4, -1});

    item.GetTransform().SetParent(&a.GetTransform(), false);
    ExpectNear(item.GetTransform().LocalPosition(), {-1, -4, -1});
    // With false the local values stay and the world place moves: (10, 0, 0) plus (-1, -4, -1).
    ExpectNear(item.GetTransform().Position(), {9, -4, -1});

    // The item is a child of a, so this would close a cycle.
    EXPECT_THROW(a.GetTransform().SetParent(&item.GetTransform()), std::invalid_argument);
    item.GetTransform().SetParent(nullptr);
    EXPECT_EQ(a.GetTransform().ChildCount(), 0);
    ExpectNear(item.GetTransform().Position(), {9, -4, -1});
}

TEST_F(Transforms, DeactivatedParentDeactivatesChildrenInHierarchyOnly) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", parent.GetTransform());
    parent.SetActive(false);
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The lookup by name passes over an object whose parent is inactive, even though its own flag
    // is still set.
    EXPECT_EQ(GameObject::Find("child"), nullptr);
    parent.SetActive(true);
    EXPECT_EQ(parent.GetTransform().Find("child"), &child.GetTransform());
}

TEST_F(Transforms, TheWorldVersionTellsWhetherThePlacementCanHaveMoved) {
    GameObject& parent = GameObject::Create("parent");
    GameObject& child = GameObject::Create("child", parent.GetTransform());
    Transform& at = child.GetTransform();
    // Works out the placement first, so the version read next belongs to an up-to-date matrix.
    at.LocalToWorldMatrix();
    const std::uint32_t seen = at.WorldVersion();
    at.LocalToWorldMatrix();
    EXPECT_TRUE(at.WorldUnchangedSince(seen));
    parent.GetTransform().SetPosition({1.f, 0.f, 0.f});
    EXPECT_FALSE(at.WorldUnchangedSince(seen)) << "a parent's move, before anyone has looked";
    EXPECT_EQ(at.Position(), (Vector3{1.f, 0.f, 0.f}));
    EXPECT_FALSE(at.WorldUnchangedSince(seen)) << "a parent's move, once worked out";
    const std::uint32_t moved = at.WorldVersion();
    // The world place is kept, but the version still reports a possible move: it may say changed
    // without need, not the reverse.
    at.SetParent(nullptr, true);
    EXPECT_FALSE(at.WorldUnchangedSince(moved)) << "a new parent";
}
