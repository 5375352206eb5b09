// The picture keeps the screen's aspect in any window, and window points map back to screen pixels.
#include "render/window/Letterbox.h"

#include <gtest/gtest.h>

namespace {

using Render::Letterbox;
using Render::Viewport;

struct FitCase {
    const char* what;
    int drawableWidth, drawableHeight, screenWidth, screenHeight;
    Viewport expected;
};

TEST(LetterboxTest, FitsTheScreenAspectCentred) {
    const FitCase cases[] = {
        {"same size", 540, 960, 540, 960, {0, 0, 540, 960}},
        {"same aspect, larger", 1080, 1920, 540, 960, {0, 0, 1080, 1920}},
        {"landscape window: bars left and right", 960, 540, 540, 960, {328, 0, 304, 540}},
        {"taller window: bars above and below", 540, 1200, 540, 960, {0, 120, 540, 960}},
        {"landscape screen in a portrait window", 540, 960, 960, 540, {0, 328, 540, 304}},
        {"minimised (no drawable)", 0, 0, 540, 960, {0, 0, 0, 0}},
    };
    for (const FitCase& c : cases) {
        EXPECT_EQ(Letterbox::Fit(c.drawableWidth, c.drawableHeight, c.screenWidth, c.screenHeight),
                  c.expected)
            << c.what;
    }
}

TEST(LetterboxTest, WindowPointsMapToScreenPixelsWithYUp) {
    const Viewport viewport = Letterbox::Fit(960, 540, 540, 960);
    const Engine::Vector2 screen(540.f, 960.f);
    // The picture's top-left corner (window y grows down) is the screen's top-left (y grows up).
    const Engine::Vector2 topLeft = Letterbox::ToScreen({328.f, 0.f}, 540, viewport, screen);
    EXPECT_FLOAT_EQ(topLeft.x, 0.f);
    EXPECT_FLOAT_EQ(topLeft.y, 960.f);
    const Engine::Vector2 centre = Letterbox::ToScreen({480.f, 270.f}, 540, viewport, screen);
    EXPECT_FLOAT_EQ(centre.x, 270.f);
    EXPECT_FLOAT_EQ(centre.y, 480.f);
    // A click on the left bar lands outside the screen, so no UI element takes it.
    EXPECT_LT(Letterbox::ToScreen({100.f, 270.f}, 540, viewport, screen).x, 0.f);
}

}  // namespace
