// Touches and the mouse as each frame reads them from pushed events.
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/input/InputService.h"
#include "support/RuntimeFixture.h"

using namespace Engine;
using Action = InputEventSink::TouchAction;

// Pushes raw touch and mouse events into the input service, steps frames and checks what game code
// then reads. Events pushed between two steps wait for the next one, so the order of pushes and
// steps decides every expectation. Some tests read through the static Input calls, others through
// the service's own touch list.
class Inputs : public RuntimeFixture {
  protected:
    InputService& input = Runtime().Service<InputService>();

    // Keeps the order of the touch list, so comparing the result checks count and order as well as
    // phases.
    std::vector<TouchPhase> Phases() const {
        std::vector<TouchPhase> phases;
        for (const Touch& touch : input.Touches()) phases.push_back(touch.phase);
        return phases;
    }
};

TEST_F(Inputs, FingerGoesThroughItsPhasesFrameByFrame) {
    input.PushTouch(3, Action::Down, {10.f, 20.f});
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    input.PushTouch(3, Action::Move, {15.f, 20.f});
    input.PushTouch(3, Action::Move, {18.f, 24.f});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(18.f, 24.f));
    // Both moves fall into one frame, so the delta runs from the last frame's (10, 20) to (18,
    // 24), not from the (15, 20) between them.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(8.f, 4.f));
    input.PushTouch(3, Action::Up, {18.f, 24.f});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_THROW(Input::GetTouch(0), std::out_of_range);
}

TEST_F(Inputs, ChangesBetweenTwoFramesAreSpreadOverFrames) {
    // Down, up and down again before one frame: each change still gets its own frame.
    input.PushTouch(0, Action::Down, {1.f, 1.f});
    input.PushTouch(1, Action::Down, {5.f, 5.f});
    input.PushTouch(0, Action::Up, {2.f, 2.f});
    input.PushTouch(0, Action::Down, {3.f, 3.f});
    Step();
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Began}));
    Step();
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Ended, TouchPhase::Stationary}));
    EXPECT_EQ(input.Touches()[0].position, Vector2(2.f, 2.f));
    Step();
    // Finger 0's ended touch has left the list and its second press joined at the back, so finger
    // 1 now comes first.
    ASSERT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Stationary, TouchPhase::Began}));
    EXPECT_EQ(input.Touches()[1].fingerId, 0);
    EXPECT_EQ(input.Touches()[1].position, Vector2(3.f, 3.f));
}

TEST_F(Inputs, CancelEndsWithoutEnded) {
    input.PushTouch(2, Action::Down, {1.f, 1.f});
    Step();
    input.PushTouch(2, Action::Cancel, {1.f, 1.f});
    // A move after the cancel must neither replace the Canceled phase nor bring the finger back in
    // the next frame.
    input.PushTouch(2, Action::Move, {9.f, 9.f});
    Step();
    EXPECT_EQ(Phases(), (std::vector<TouchPhase>{TouchPhase::Canceled}));
    Step();
    EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(Inputs, MouseButtonsAndWheel) {
    input.SetMouseAsTouch(false);
    input.PushMouseButton(0, true, {40.f, 50.f});
    input.PushMouseButton(0, false, {40.f, 50.f});
    input.PushMouseWheel(1.f);
    input.PushMouseWheel(0.5f);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The release was pushed before this frame too, but it is held back a frame so that the click
    // can be seen.
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(0));
    EXPECT_EQ(Input::MousePosition(), Vector2(40.f, 50.f));
    // Wheel steps add up within a frame, 1 + 0.5, where button changes are spread out.
    EXPECT_FLOAT_EQ(Input::MouseWheel(), 1.5f);
    EXPECT_EQ(Input::TouchCount(), 0);
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FLOAT_EQ(Input::MouseWheel(), 0.f);
    EXPECT_THROW(Input::GetMouseButton(3), std::out_of_range);
}

TEST_F(Inputs, LeftButtonIsTouchZeroWithoutATouchScreen) {
    input.PushMouseButton(0, true, {40.f, 50.f});
    input.PushMouseMove({60.f, 50.f});
    Step();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // Press and move share this frame, so the touch already stands at the moved position.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(60.f, 50.f));
    EXPECT_TRUE(Input::GetMouseButton(0));
    input.PushMouseButton(0, false, {60.f, 50.f});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    input.PushMouseButton(1, true, {60.f, 50.f});
    // The first frame drops the ended left touch; the right button held through both must not
    // start one.
    Step(2);
    EXPECT_EQ(Input::TouchCount(), 0);
    EXPECT_TRUE(Input::GetMouseButton(1));
}
