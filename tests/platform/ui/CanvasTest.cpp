// Canvas scaling from the 1080 x 1920 reference to other screens, and layouts following the screen.
#include <gtest/gtest.h>

#include "platform/ui/RectTransformUtility.h"
#include "support/UiFixture.h"

using namespace Engine;

// Checks how a canvas laid out for a reference size is scaled to other screens, and what follows
// from it for layout, point conversion and hits. The scale factor is tested first as a plain
// function of screen, mode and match. The fixture then builds a real canvas, and its tests change
// the screen size or the sorting order and look at the resulting rectangles and hits.
TEST(CanvasScale, FactorsForScreens) {
    using Mode = Canvas::ScreenMatchMode;
    // A 1920 x 1080 screen has a width ratio of 1.7778 and a height ratio of 0.5625. Expand takes
    // the smaller, Shrink the larger. The match value blends them, from 0 for width to 1 for
    // height; at 0.5 the result is sqrt(1.7778 * 0.5625) = 1.
    struct Case {
        Vector2 screen;
        Mode mode;
        float match;
        float scale;
    };
    const Case cases[] = {
        {{1080.f, 1920.f}, Mode::Expand, 0.f, 1.f},
        {{540.f, 960.f}, Mode::Expand, 0.f, 0.5f},
        // A tall phone keeps the width; a landscape window fits the reference height.
        {{1080.f, 2340.f}, Mode::Expand, 0.f, 1.f},
        {{1920.f, 1080.f}, Mode::Expand, 0.f, 0.5625f},
        {{1920.f, 1080.f}, Mode::Shrink, 0.f, 1920.f / 1080.f},
        {{1920.f, 1080.f}, Mode::MatchWidthOrHeight, 0.f, 1920.f / 1080.f},
        {{1920.f, 1080.f}, Mode::MatchWidthOrHeight, 1.f, 0.5625f},
        // Halfway in log space: the geometric mean.
        {{1920.f, 1080.f}, Mode::MatchWidthOrHeight, 0.5f, 1.f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Canvas::ScaleFactorFor(c.screen, Canvas::REFERENCE_RESOLUTION, c.mode, c.match), c.scale,
                    1e-5f)
            << c.screen.x << "x" << c.screen.y << " mode " << static_cast<int>(c.mode) << " match "
            << c.match;
    }
}

class Canvases : public UiFixture {
  protected:
    GameObject& canvas = MakeCanvas();

    // A 200 x 100 box pinned to the canvas's top-right corner, 20 units in from each side.
    RectTransform& CornerBox() {
        GameObject& box = MakeElement("Corner", canvas, {0.f, 0.f}, {200.f, 100.f});
        auto& rect = *box.GetComponent<RectTransform>();
        // With both anchors and the pivot on the top-right corner, the anchored position is the
        // offset from the canvas's corner to the box's own corner.
        rect.SetAnchors({1.f, 1.f}, {1.f, 1.f});
        rect.SetPivot({1.f, 1.f});
        rect.SetAnchoredPosition({-20.f, -20.f});
        return rect;
    }
};

TEST_F(Canvases, LayoutFollowsTheScreen) {
    RectTransform& corner = CornerBox();
    GameObject& bar = MakeElement("Bar", canvas, {0.f, 0.f}, {0.f, 80.f});
    auto& barRect = *bar.GetComponent<RectTransform>();
    // The anchors span the full width, so the size's x of 0 is what is added to that span, while
    // the height stays a fixed 80 units.
    barRect.SetAnchors({0.f, 0.f}, {1.f, 0.f});
    barRect.SetPivot({0.5f, 0.f});
    barRect.SetAnchoredPosition({0.f, 0.f});
    struct Case {
        int width, height;
        float scale;
    };
    const Case cases[] = {{1080, 1920, 1.f}, {540, 960, 0.5f}, {1920, 1080, 0.5625f}, {1080, 2340, 1.f}};
    for (const Case& c : cases) {
        Screen::SetSize(c.width, c.height);
        // Gives the canvas a frame to take up the new size before it is measured.
        Step();
        const auto& scaler = *canvas.GetComponent<Canvas>();
        EXPECT_FLOAT_EQ(scaler.ScaleFactor(), c.scale);
        const Rect box = corner.ScreenRect();
        const float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
        // Margins scale too: at 1920 x 1080 the right edge is 1920 - 20 * 0.5625 = 1908.75 pixels.
        EXPECT_NEAR(box.x + box.width, w - 20.f * c.scale, 0.01f) << c.width;
        EXPECT_NEAR(box.y + box.height, h - 20.f * c.scale, 0.01f) << c.width;
        EXPECT_NEAR(box.width, 200.f * c.scale, 0.01f) << c.width;
        EXPECT_EQ(corner.AnchoredPosition(), Vector2(-20.f, -20.f));
        // The stretched bar spans the whole bottom edge.
        const Rect strip = barRect.ScreenRect();
        EXPECT_NEAR(strip.x, 0.f, 0.01f);
        EXPECT_NEAR(strip.width, w, 0.01f);
        EXPECT_NEAR(strip.y, 0.f, 0.01f);
        EXPECT_NEAR(strip.height, 80.f * c.scale, 0.01f);
    }
}

TEST_F(Canvases, ConversionsSeeANewScreenAtOnce) {
    RectTransform& corner = CornerBox();
    Screen::SetSize(540, 960);
    // No frame has run: the conversion brings the canvas up to the screen itself.
    Vector2 local;
    // At scale 0.5 the box's corner lies at 540 - 10 and 960 - 10, and that corner is its pivot,
    // so the local point is zero. With the old layout it would be at (1060, 1900), far from this
    // point.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(corner, {530.f, 950.f}, local));
    EXPECT_NEAR(local.x, 0.f, 0.01f);
    EXPECT_NEAR(local.y, 0.f, 0.01f);
}

TEST_F(Canvases, HigherSortingOrderIsHitFirst) {
    GameObject& front = MakeCanvas("Front");
    front.GetComponent<Canvas>()->SetSortingOrder(5);
    MakeImage("Back", canvas, {0.f, 0.f}, {100.f, 100.f});
    MakeImage("Front", front, {0.f, 0.f}, {100.f, 100.f});
    const auto hits = Events().RaycastAll({540.f, 960.f});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->Name(), "Front");
    // Takes effect on the next raycast with no frame in between.
    front.GetComponent<Canvas>()->SetSortingOrder(-1);
    EXPECT_EQ(Events().RaycastAll({540.f, 960.f})[0].gameObject->Name(), "Back");
}
