// Finger tracking and gestures: UI touches left alone, taps, flicks, swipes, long taps, the mouse, CanInput.
#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "support/UiFixture.h"
#include "toolkit/input/MultiTouchController.h"

using namespace Engine;
using Torvane::TVUL::Utils::MultiTouchController;
using TouchInfo = MultiTouchController::TouchInfo;

// Feeds touches and mouse input through the input service one frame at a time and records what the
// controller reports as a list of names. A new finger is announced by the controller, and at that
// moment the fixture subscribes to the gestures on that finger's own record. Tests then compare
// the whole list, so an extra, missing or misplaced event fails them. Most tests leave gestures
// unconsumed; those that fill the consumed list check that later gestures are held back.
class Fingers : public UiFixture {
  protected:
    GameObject& canvas = MakeCanvas();
    MultiTouchController& controller = GameObject::Create("Touch").AddComponent<MultiTouchController>();
    std::vector<std::string> events;
    // Gestures whose listeners answer true.
    std::vector<std::string> consumed;

    // These listeners are added before the ones a test adds, so the fixture logs an end before a
    // test's own end listener reacts to it.
    void SetUp() override {
        controller.OnTouchBegan.Add([this](TouchInfo& info, Touch) {
            events.push_back("began " + std::to_string(info.FingerId));
            Watch(info);
        });
        controller.OnTouchFinaly.Add(
            [this](TouchInfo& info, Touch) { events.push_back("end " + std::to_string(info.FingerId)); });
    }
    // Gesture events belong to one finger's record, so this has to run again for each finger that
    // begins.
    void Watch(TouchInfo& info) {
        const std::pair<MultiTouchController::OnInputEvent*, const char*> gestures[] = {
            {&info.OnTap, "tap"},
            {&info.OnLongTap, "longTap"},
            {&info.OnSwipe, "swipe"},
            {&info.OnSwipeLeft, "swipeLeft"},
            {&info.OnSwipeRight, "swipeRight"},
            {&info.OnSwipeUp, "swipeUp"},
            {&info.OnSwipeDown, "swipeDown"},
            {&info.OnFlickLeft, "flickLeft"},
            {&info.OnFlickRight, "flickRight"},
            {&info.OnFlickUp, "flickUp"},
            {&info.OnFlickDown, "flickDown"},
        };
        for (const auto& [gesture, name] : gestures) {
            gesture->Add([this, name = std::string(name)](TouchInfo&, Touch) {
                events.push_back(name);
                // The list is looked up when the gesture fires, so a test can change it between
                // drags. Returning true consumes the gesture and stops the ones that would follow.
                return std::find(consumed.begin(), consumed.end(), name) != consumed.end();
            });
        }
    }
    void Down(Vector2 at, int finger = 0) {
        Input().PushTouch(finger, TouchAction::Down, at);
        Step();
    }
    void MoveTo(Vector2 at, int finger = 0) {
        Input().PushTouch(finger, TouchAction::Move, at);
        Step();
    }
    // Move and release go into the same frame, so the finger's last position is delivered along
    // with its end.
    void Up(Vector2 at, int finger = 0) {
        Input().PushTouch(finger, TouchAction::Move, at);
        Input().PushTouch(finger, TouchAction::Up, at);
        Step();
    }
};

TEST_F(Fingers, FingerOnAButtonIsNeverTracked) {
    MakeButton("LaunchButton1", canvas, {0.f, 0.f}, {300.f, 150.f});
    // The centre of the 1080 x 1920 screen, where the button lies.
    Down({540.f, 960.f});
    EXPECT_EQ(controller.GetTouchInfo(0), nullptr);
    // Sliding off the button does not bring the finger under control: the choice is made when it
    // goes down. A new press at the same empty spot is tracked.
    MoveTo({100.f, 100.f});
    Up({100.f, 100.f});
    EXPECT_EQ(controller.GetTouchInfo(0), nullptr);
    EXPECT_TRUE(events.empty());
    Down({100.f, 100.f});
    ASSERT_NE(controller.GetTouchInfo(0), nullptr);
    EXPECT_TRUE(controller.GetTouchInfo(0)->Touch);
    EXPECT_EQ(events, (std::vector<std::string>{"began 0"}));
}

TEST_F(Fingers, DragsEndInTapsFlicksAndSwipes) {
    // The threshold is 5 % of the mean side (1080 + 1920) / 2 = 1500: 75 pixels.
    struct Case {
        const char* name;
        Vector2 to;
        std::vector<std::string> consumed;
        std::vector<std::string> events;
    };
    const Vector2 from{500.f, 500.f};
    // Each axis is held against the threshold by itself: the short drag goes 70 and 40 pixels,
    // about 81 in a straight line, yet remains a plain tap. The longer axis picks the direction,
    // so (-100, -90) is left and (-50, -120) is down. The order is swipe, its direction, flick,
    // tap, and a consumed gesture ends the chain at that point.
    const Case cases[] = {
        {"short drag", {570.f, 540.f}, {}, {"tap"}},
        {"right", {700.f, 500.f}, {}, {"swipe", "swipeRight", "flickRight", "tap"}},
        {"up", {500.f, 700.f}, {}, {"swipe", "swipeUp", "flickUp", "tap"}},
        {"mostly left", {400.f, 410.f}, {}, {"swipe", "swipeLeft", "flickLeft", "tap"}},
        {"mostly down", {450.f, 380.f}, {}, {"swipe", "swipeDown", "flickDown", "tap"}},
        {"flick consumed", {700.f, 500.f}, {"flickRight"}, {"swipe", "swipeRight", "flickRight"}},
        {"swipe direction consumed", {700.f, 500.f}, {"swipeRight"}, {"swipe", "swipeRight"}},
        {"swipe consumed", {700.f, 500.f}, {"swipe"}, {"swipe"}},
    };
    for (const Case& c : cases) {
        consumed = c.consumed;
        Down(from);
        MoveTo(c.to);
        Up(c.to);
        Step();
        // Needed before the slice below, which drops the first and last entries and would be an
        // invalid range with fewer than two.
        ASSERT_GE(events.size(), 2u) << c.name;
        EXPECT_EQ(events.front(), "began 0") << c.name;
        EXPECT_EQ(events.back(), "end 0") << c.name;
        EXPECT_EQ(std::vector<std::string>(events.begin() + 1, events.end() - 1), c.events) << c.name;
        EXPECT_EQ(controller.GetTouchInfo(0), nullptr) << c.name;
        events.clear();
    }
}

TEST_F(Fingers, LongTapFiresOnceAfterHoldingEvenAfterASwipe) {
    Down({500.f, 500.f});
    MoveTo({700.f, 500.f});
    // Still too early after 25 frames of holding; the long tap comes within the next 10. The swipe
    // made beforehand does not cancel it, and no flick appears because the finger is still down.
    Step(25);
    EXPECT_EQ(std::count(events.begin(), events.end(), "longTap"), 0);
    Step(10);
    EXPECT_EQ(events, (std::vector<std::string>{"began 0", "swipe", "swipeRight", "longTap"}));
    // Held for longer than the whole wait so far, so a timer that started over would show up as a
    // second long tap.
    Step(60);
    Up({700.f, 500.f});
    EXPECT_EQ(std::count(events.begin(), events.end(), "longTap"), 1);
    EXPECT_TRUE(controller.GetTouchInfo(0) == nullptr);
}

TEST_F(Fingers, MouseIsFingerMinusOneAndOnlyWithoutTouches) {
    // Stops the input service from turning the mouse into a touch, so the controller has to read
    // the mouse itself and finger 0 stays absent.
    Input().SetMouseAsTouch(false);
    float wheel = 0.f;
    controller.OnWheelUpdate.Add([&](float axis) { wheel += axis; });
    Input().PushMouseButton(0, true, {300.f, 300.f});
    Input().PushMouseWheel(2.f);
    Step();
    EXPECT_NE(controller.GetTouchInfo(MultiTouchController::MOUSE_FINGER_ID), nullptr);
    EXPECT_EQ(controller.GetTouchInfo(0), nullptr);
    EXPECT_FLOAT_EQ(wheel, 2.f);
    Input().PushMouseButton(0, false, {300.f, 300.f});
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"began -1", "tap", "end -1"}));

    events.clear();
    // With a real finger down, both the mouse button and the wheel are ignored: the wheel total
    // stays at 2 and no finger -1 begins.
    Down({700.f, 700.f}, 4);
    Input().PushMouseButton(0, true, {300.f, 300.f});
    Input().PushMouseWheel(1.f);
    Step();
    EXPECT_EQ(controller.GetTouchInfo(MultiTouchController::MOUSE_FINGER_ID), nullptr);
    EXPECT_FLOAT_EQ(wheel, 2.f);
    EXPECT_EQ(events, (std::vector<std::string>{"began 4"}));
}

TEST_F(Fingers, FingerPutDownWhileInputIsOffIsIgnoredForItsLife) {
    Down({100.f, 100.f}, 1);
    // Finger 1 was accepted earlier and outlives the frame with input off. Finger 2 goes down
    // during it and is not picked up when input returns, so its release reports nothing.
    controller.CanInput = false;
    Down({300.f, 300.f}, 2);
    controller.CanInput = true;
    Up({300.f, 300.f}, 2);
    Up({100.f, 100.f}, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"began 1", "tap", "end 1"}));
}

// Logs the state seen by each listener to pin down when it changes. Draging turns true between the
// controller's move event and the record's, even for a finger that has not moved. Touch is already
// false when the record's end event fires, and the record leaves the controller's list only after
// the controller's end event.
TEST_F(Fingers, RecordHandlersRunBeforeClientsAndEndingComesLast) {
    std::vector<std::string> order;
    controller.OnTouchMove.Add([&](TouchInfo& info, Touch) {
        order.push_back(std::string("controller move, dragging ") + (info.Draging ? "yes" : "no"));
    });
    controller.OnTouchBegan.Add([&](TouchInfo& info, Touch) {
        info.OnTouchMove.Add([&](TouchInfo& record, Touch) {
            order.push_back(std::string("record move, dragging ") + (record.Draging ? "yes" : "no"));
        });
        info.OnTouchFinaly.Add([&](TouchInfo& record, Touch) {
            order.push_back(std::string("record end, touch ") + (record.Touch ? "yes" : "no"));
        });
    });
    controller.OnTouchFinaly.Add([&](TouchInfo& record, Touch) {
        order.push_back(std::string("controller end, still listed ") +
                        (controller.GetTouchInfo(record.FingerId) == &record ? "yes" : "no"));
    });
    Down({100.f, 100.f});
    // A still finger is updated too.
    Step();
    Up({100.f, 100.f});
    // Three frames pass but just one pair of moves is logged: neither the frame of the press nor
    // that of the release reports a move here.
    EXPECT_EQ(order, (std::vector<std::string>{"controller move, dragging no", "record move, dragging yes",
                                               "record end, touch no", "controller end, still listed yes"}));
    EXPECT_EQ(controller.GetTouchInfo(0), nullptr);
}

TEST_F(Fingers, AnchorsTrailTheFinger) {
    Down({100.f, 100.f});
    // The reference is used across several frames, which holds while the finger stays down.
    TouchInfo& info = *controller.GetTouchInfo(0);
    EXPECT_FLOAT_EQ(MultiTouchController::FollowLength(), 324.f);
    EXPECT_EQ(info.StartPosRatio, Vector2(100.f / 1080.f, 100.f / 1920.f));
    // The finger is now 600 pixels from its start, more than the follow length of 324, so the
    // anchor is pulled along to 700 - 324 = 376. The updated drag vector is measured from that
    // anchor and so comes to 324.
    MoveTo({700.f, 100.f});
    EXPECT_EQ(info.FollowStartPos(), Vector2(376.f, 100.f));
    EXPECT_EQ(info.FollowStartPosX(), Vector2(376.f, 100.f));
    EXPECT_EQ(info.UpdatedDragVectorX(), Vector2(324.f, 0.f));
    EXPECT_EQ(info.DragVector(), Vector2(540.f, 0.f));
    EXPECT_EQ(info.PrevPos, Vector2(100.f, 100.f));
    // Now y has moved 400, also beyond 324, which pulls the Y anchor to 500 - 324 = 176.
    MoveTo({700.f, 500.f});
    // The Y anchor moves only in y, the X anchor only in x.
    EXPECT_EQ(info.FollowStartPosY(), Vector2(100.f, 176.f));
    EXPECT_EQ(info.FollowStartPosX(), Vector2(376.f, 100.f));
    // Measured from the original start at (100, 100), not from a trailing anchor: 600 across and
    // 400 up, about 721. The ratios below divide by the screen width, 600 / 1080, and by the mean
    // side, 400 / 1500.
    EXPECT_NEAR(info.TouchingDistance(), std::sqrt(600.f * 600.f + 400.f * 400.f), 1e-3f);
    EXPECT_FLOAT_EQ(info.TouchingAxisX(), 600.f / 1080.f);
    EXPECT_FLOAT_EQ(info.TouchingDistanceRatioAvgY(), 400.f / 1500.f);
    // The reset takes effect at the next update: the new start is 710, where the finger goes next,
    // not 700, where it was at the call.
    info.SetReset();
    MoveTo({710.f, 500.f});
    EXPECT_EQ(info.StartPos, Vector2(710.f, 500.f));
    EXPECT_EQ(info.FollowStartPos(), Vector2(710.f, 500.f));
}

TEST_F(Fingers, CleanEndsEveryFinger) {
    Down({100.f, 100.f}, 1);
    Down({900.f, 100.f}, 2);
    // Ends both fingers at once without judging gestures, so no tap is logged. The later release
    // of finger 1 finds no record and adds nothing.
    controller.Clean();
    EXPECT_EQ(controller.GetTouchInfo(1), nullptr);
    EXPECT_EQ(controller.GetTouchInfo(2), nullptr);
    Up({100.f, 100.f}, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"began 1", "began 2", "end 1", "end 2"}));
}

TEST_F(Fingers, CleanFromAnEndListenerEndsEachFingerOnce) {
    // Clean runs while finger 1 is still being ended and ends finger 2, whose own end event calls
    // Clean again. Neither call may end a finger already on its way out. Only finger 1 was
    // released, so only it gives a tap.
    controller.OnTouchFinaly.Add([this](TouchInfo&, Touch) { controller.Clean(); });
    Down({100.f, 100.f}, 1);
    Down({900.f, 100.f}, 2);
    Up({100.f, 100.f}, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"began 1", "began 2", "tap", "end 1", "end 2"}));
    EXPECT_EQ(controller.GetTouchInfo(1), nullptr);
    EXPECT_EQ(controller.GetTouchInfo(2), nullptr);
}

TEST_F(Fingers, InstFollowsTheLastController) {
    EXPECT_EQ(MultiTouchController::Inst.Get(), &controller);
    Destroy(&controller.GetGameObject());
    // Destruction waits for the end of the frame, so Inst is checked only after a step.
    Step();
    EXPECT_FALSE(MultiTouchController::Inst);
}

TEST_F(Fingers, DebugLogNamesGestures) {
    LogCapture capture;
    controller.SetDebugLogging(true);
    // The first drag has its swipe consumed and leaves no line at all. The four lines expected
    // come from the second drag, where no listener consumes anything.
    consumed = {"swipe"};
    Down({500.f, 500.f});
    MoveTo({700.f, 500.f});
    Up({700.f, 500.f});
    consumed.clear();
    Down({500.f, 500.f});
    MoveTo({700.f, 500.f});
    Up({700.f, 500.f});
    std::vector<std::string> lines;
    for (const LogLine& line : capture.Lines()) lines.push_back(line.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"OnSwipe", "OnSwipeRight", "OnFlickRight", "OnTap"}));
}
