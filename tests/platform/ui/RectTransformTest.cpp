// Rectangle layout: anchors, pivot and size; anchored positions kept through layout changes; conversions.
#include <gtest/gtest.h>

#include "platform/math/Rotation.h"
#include "platform/ui/RectTransformUtility.h"
#include "support/UiFixture.h"

using namespace Engine;

class Rects : public UiFixture {
  protected:
    GameObject& canvas = MakeCanvas();
    GameObject& panel = MakeElement("Panel", canvas, {0.f, 0.f}, {400.f, 200.f});
    RectTransform& panelRect = *panel.GetComponent<RectTransform>();
};

TEST_F(Rects, StretchedChildFollowsItsParent) {
    GameObject& inner = MakeElement("Inner", panel, {0.f, 0.f}, {-20.f, -20.f});
    auto& rect = *inner.GetComponent<RectTransform>();
    rect.SetAnchors({0.f, 0.f}, {1.f, 1.f});
    rect.SetAnchoredPosition({5.f, 0.f});
    EXPECT_EQ(rect.GetRect(), (Rect{-190.f, -90.f, 380.f, 180.f}));
    panelRect.SetSizeDelta({600.f, 200.f});
    EXPECT_EQ(rect.Size(), Vector2(580.f, 180.f));
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(5.f, 0.f));
    EXPECT_EQ(rect.ScreenRect(), (Rect{540.f - 290.f + 5.f, 960.f - 90.f, 580.f, 180.f}));
}

TEST_F(Rects, AnchoredPositionLivesInTheLocalPosition) {
    GameObject& corner = MakeElement("Corner", panel, {0.f, 0.f}, {50.f, 50.f});
    auto& rect = *corner.GetComponent<RectTransform>();
    rect.SetAnchors({0.f, 1.f}, {0.f, 1.f});
    // Changing anchors and pivot keeps the anchored position, so the element moves with them.
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(0.f, 0.f));
    EXPECT_EQ(corner.GetTransform().LocalPosition(), Vector3(-200.f, 100.f, 0.f));
    rect.SetPivot({0.f, 1.f});
    EXPECT_EQ(rect.ScreenRect(), (Rect{340.f, 1010.f, 50.f, 50.f}));
    // Moving the Transform (as a tween does) moves the rectangle.
    corner.GetTransform().SetLocalPosition({-190.f, 90.f, 0.f});
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(10.f, -10.f));
}

TEST_F(Rects, ScreenPointsReachRotatedAndScaledElements) {
    panel.GetTransform().SetLocalRotation(Rotation::Euler(0.f, 0.f, 90.f));
    panel.GetTransform().SetLocalScale({2.f, 2.f, 1.f});
    // Turned a quarter left and doubled: the panel's local +x points up the screen.
    Vector2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panelRect, {540.f, 1160.f}, local));
    EXPECT_NEAR(local.x, 100.f, 1e-3f);
    EXPECT_NEAR(local.y, 0.f, 1e-3f);
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(panelRect, {540.f, 1340.f}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(panelRect, {760.f, 960.f}));
    // Edge-on to the screen or collapsed: no point lies on it.
    panel.GetTransform().SetLocalRotation(Rotation::Euler(0.f, 90.f, 0.f));
    EXPECT_FALSE(RectTransformUtility::ScreenPointToLocalPointInRectangle(panelRect, {540.f, 960.f}, local));
    panel.GetTransform().SetLocalRotation(QUATERNION_IDENTITY);
    panel.GetTransform().SetLocalScale({0.f, 0.f, 1.f});
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(panelRect, {540.f, 960.f}));
}

TEST_F(Rects, ClonesKeepTheirLayout) {
    auto original = GameObject::CreateTemplate("Badge");
    auto& rect = original->AddComponent<RectTransform>();
    rect.SetAnchors({1.f, 0.f}, {1.f, 0.f});
    rect.SetSizeDelta({30.f, 30.f});
    GameObject& copy = GameObject::Instantiate(*original, &panel.GetTransform());
    auto& copied = *copy.GetComponent<RectTransform>();
    EXPECT_EQ(copied.AnchorMin(), Vector2(1.f, 0.f));
    EXPECT_EQ(copied.Size(), Vector2(30.f, 30.f));
}
