// The launch button's count, its one-way switch off, and the press feedback of ButtonPush.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "stage_play/ui/ButtonPush.h"
#include "stage_play/ui/LaunchButton.h"
#include "support/UiFixture.h"
#include "support/VectorMatchers.h"

using namespace Engine;
using Assets::MainGame::UI::ButtonPush;
using Assets::MainGame::UI::LaunchButton;

// Drives a launch button through simulated touches and stepped frames. The fixture gives the
// button a count text and an off image as children and hands both to the launch component; each
// test then sets a callback and a starting count. A count of zero shows the off image and makes
// the button non-interactable, and a later count does not undo that. The scale feedback is a
// separate component, added only by the tests that look at it.
class LaunchButtons : public UiFixture {
  protected:
    LaunchButtons() {
        Text& amount = GameObject::Create("Amount", button.GetTransform()).AddComponent<Text>();
        Image& off = MakeImage("Off", button.GetGameObject(), {0.f, 0.f}, {100.f, 100.f});
        off.GetGameObject().SetActive(false);
        launch.SetParts(&amount, &off);
        this->amount = &amount;
        this->off = &off;
    }

    // The initialisers run in declaration order and before the constructor body, so canvas, button
    // and launch must stay in this order.
    GameObject& canvas = MakeCanvas();
    Button& button = MakeButton("LaunchButton1", canvas, {0.f, 0.f}, {200.f, 200.f});
    LaunchButton& launch = button.GetGameObject().AddComponent<LaunchButton>();
    Text* amount = nullptr;
    Image* off = nullptr;
};

TEST_F(LaunchButtons, ShowTheCountAndGoOffForGoodAtZero) {
    int presses = 0;
    launch.Set([&] { ++presses; }, 5);
    EXPECT_EQ(launch.Btn(), &button);
    EXPECT_EQ(amount->GetText(), "5");
    EXPECT_FALSE(off->GetGameObject().ActiveSelf());
    Tap({540.f, 960.f});
    EXPECT_EQ(presses, 1);

    launch.SetAmount(0);
    EXPECT_EQ(amount->GetText(), "0");
    EXPECT_TRUE(off->GetGameObject().ActiveSelf());
    EXPECT_FALSE(button.Interactable());
    // The text follows the new count, but the button stays off. The first tap proved that this
    // point hits the button, so the unchanged press count below is not a missed tap.
    launch.SetAmount(3);
    EXPECT_EQ(amount->GetText(), "3");
    EXPECT_FALSE(button.Interactable());
    Tap({540.f, 960.f});
    EXPECT_EQ(presses, 1);
}

TEST_F(LaunchButtons, AnEmptyLevelOpensOffAndCannotBePressed) {
    int presses = 0;
    launch.Set([&] { ++presses; }, 0);
    EXPECT_TRUE(off->GetGameObject().ActiveSelf());
    Tap({540.f, 960.f});
    EXPECT_EQ(presses, 0);
}

TEST_F(LaunchButtons, SwellWhileHeldAndCloseSeventyPercentOfTheGapBackPerFrame) {
    auto& push = button.GetGameObject().AddComponent<ButtonPush>();
    const auto gap = [&] { return button.GetTransform().LocalScale().x - 1.f; };
    Input().PushTouch(0, TouchAction::Down, {540.f, 960.f});
    // The touch may take a few frames to reach the component, so wait for it, five frames at most.
    for (int frame = 0; frame < 5 && !push.IsPush(); ++frame) Step();
    ASSERT_TRUE(push.IsPush());
    Step();
    // The held scale is 1.2. One frame closes 70 % of the 0.2 gap, which leaves the scale at 1.14.
    EXPECT_NEAR(gap(), 0.2f * 0.7f, 1e-4f);
    Step(20);
    ExpectNear(button.GetTransform().LocalScale(), Vector3{1.2f});
    Input().PushTouch(0, TouchAction::Up, {540.f, 960.f});
    for (int frame = 0; frame < 5 && push.IsPush(); ++frame) Step();
    ASSERT_FALSE(push.IsPush());
    // Each frame keeps 30 % of what is left.
    float before = gap();
    // The starting gap is measured, not assumed to be 0.2, because the scale may already have
    // moved while waiting for the release.
    for (int frame = 0; frame < 3; ++frame) {
        Step();
        EXPECT_NEAR(gap(), before * 0.3f, 1e-4f);
        before = gap();
    }
}

TEST_F(LaunchButtons, HeldWhileOffKeepsItsScale) {
    button.GetGameObject().AddComponent<ButtonPush>();
    button.SetInteractable(false);
    Input().PushTouch(0, TouchAction::Down, {540.f, 960.f});
    Step(3);
    ExpectNear(button.GetTransform().LocalScale(), VECTOR3_ONE);
}
