// Sliders: bounds, whole numbers, change events only on change, the fill rectangle and dragging.
#include <gtest/gtest.h>

#include "platform/ui/Slider.h"
#include "support/UiFixture.h"

using namespace Engine;

// Drives a Slider on a 400 by 40 bar through its setters, its fill rectangle and touch input. A
// handler added before each test body records the reported values, so a test can compare the whole
// sequence of change events. The bar is centred at (540, 960) on the screen and so covers x from
// 340 to 740, which the fill and drag numbers build on.
class Sliders : public UiFixture {
  protected:
    GameObject& canvas = MakeCanvas();
    GameObject& bar = MakeImage("HpBar", canvas, {0.f, 0.f}, {400.f, 40.f}).GetGameObject();
    Slider& slider = bar.AddComponent<Slider>();
    std::vector<float> changes;

    void SetUp() override {
        slider.OnValueChanged().Add([this](float v) { changes.push_back(v); });
    }
};

TEST_F(Sliders, ValueStaysInBoundsAndReportsChanges) {
    slider.SetMaxValue(10.f);
    slider.SetValue(4.4f);
    slider.SetValue(4.4f);
    slider.SetValue(25.f);
    slider.SetWholeNumbers(true);
    slider.SetMaxValue(7.f);
    slider.SetValue(3.5f);
    slider.SetMaxValue(6.6f);
    slider.SetValueWithoutNotify(1.f);
    // The repeated 4.4 adds no event, 25 is clamped to 10, lowering the maximum to 7 pulls the
    // value down with an event, and 3.5 rounds to 4. The maximum 6.6 leaves 4 alone, and the last
    // setter is silent.
    EXPECT_EQ(changes, (std::vector<float>{4.4f, 10.f, 7.f, 4.f}));
    EXPECT_FLOAT_EQ(slider.Value(), 1.f);
    EXPECT_NEAR(slider.NormalizedValue(), 1.f / 6.6f, 1e-6f);
    // Whole numbers round inside the bounds: the top of [0, 6.6] is 6, not 7.
    slider.SetValue(9.f);
    EXPECT_FLOAT_EQ(slider.Value(), 6.f);
}

TEST_F(Sliders, FillRectangleSpansTheValue) {
    GameObject& fill = MakeImage("Fill", bar, {0.f, 0.f}, {0.f, 0.f}).GetGameObject();
    auto& fillRect = *fill.GetComponent<RectTransform>();
    slider.SetFillRect(&fillRect);
    slider.SetValue(0.25f);
    EXPECT_EQ(fillRect.ScreenRect(), (Rect{340.f, 940.f, 100.f, 40.f}));
    // A new direction moves the fill at once, without another SetValue: the same 100 units now end
    // at the right edge, 740.
    slider.SetDirection(Slider::Direction::RightToLeft);
    EXPECT_EQ(fillRect.ScreenRect(), (Rect{640.f, 940.f, 100.f, 40.f}));
}

TEST_F(Sliders, DraggingSetsTheValueWhileInteractable) {
    Input().PushTouch(0, TouchAction::Down, {440.f, 960.f});
    Step();
    // (440 - 340) / 400 = 0.25. The later move to 900 lies past the right edge and is clamped to
    // 1.
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    Input().PushTouch(0, TouchAction::Move, {900.f, 960.f});
    Step();
    EXPECT_FLOAT_EQ(slider.Value(), 1.f);
    slider.SetInteractable(false);
    // This position would read as 0.5; the finger is still down, but the slider no longer takes
    // input.
    Input().PushTouch(0, TouchAction::Move, {540.f, 960.f});
    Step();
    EXPECT_FLOAT_EQ(slider.Value(), 1.f);
}
