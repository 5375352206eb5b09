// The title screen: its start control, its progress markers and its animated gauge.
#include <gtest/gtest.h>

#include "shell/screens/ScreenFixture.h"
#include "shell/screens/build/UITitleBuilder.h"
#include "shell/screens/title/ButtonClickGameBeginInteraction.h"
#include "shell/screens/title/ProgressGaugeView.h"
#include "shell/screens/title/SimpleProgressGenerator.h"
#include "shell/screens/title/UITitle.h"

using UITemplate::UITitle;
using UITemplate::Build::UITitleBuilder;
using UITemplate::Parts::Scripts::Title::Interact::ButtonClickGameBeginInteraction;
using UITemplate::Parts::Scripts::Title::Progress::ProgressGaugeView;
using UITemplate::Parts::Scripts::Title::Progress::ProgressPoint;
using UITemplate::Parts::Scripts::Title::Progress::ProgressState;
using UITemplate::Parts::Scripts::Title::Progress::SimpleProgressGenerator;

// Checks how a count of cleared stages becomes a list of marker states, then how the built title
// screen shows such states, starts a run and animates its gauge. The generator is plain logic and
// needs no screen; the other tests share a fixture that builds the title. They call Initialize
// before Activate, and anything removed from or added to the title is changed before Initialize,
// since that is when the controls are looked up. States go from the generator through the marker
// row to the child images, which the tests find by path.
TEST(SimpleProgressGenerator, ClearedBeforeNextAfter) {
    using S = ProgressState;
    const SimpleProgressGenerator generator;
    EXPECT_EQ(generator.Generate(2, 5), (std::vector<S>{S::Cleared, S::Cleared, S::Next, S::None, S::None}));
    EXPECT_EQ(generator.Generate(0, 3), (std::vector<S>{S::Next, S::None, S::None}));
    // Seven cleared stages on two markers fill both and leave no room for a Next state; the list
    // never grows past the length asked for.
    EXPECT_EQ(generator.Generate(7, 2), (std::vector<S>{S::Cleared, S::Cleared}));
    EXPECT_TRUE(generator.Generate(0, 0).empty());
    EXPECT_THROW(generator.Generate(0, -1), std::invalid_argument);
}

class TitleScreen : public ScreenFixture {
  protected:
    // The base fixture is built before this member, so the canvas exists by the time the builder
    // needs it.
    UITitle& title = UITitleBuilder::Build(Canvas());

    // A missing path counts as not shown, so an expectation of false does not by itself prove that
    // the image exists.
    static bool Shown(const char* path, const Engine::GameObject& under) {
        const Engine::Transform* found = under.GetTransform().Find(path);
        return found != nullptr && found->GetGameObject().ActiveInHierarchy();
    }
};

TEST_F(TitleScreen, StartControlBeginsTheRunOnTheFingerGoingDown) {
    title.Initialize();
    EXPECT_FALSE(title.GetGameObject().ActiveSelf());
    int begun = 0;
    title.RegisterGameBeginCallback([&] { ++begun; });
    title.Activate();

    // The touch is sent by hand in two halves so that the count can be read between finger down
    // and finger up.
    const auto point = Engine::Button::FindPressPoint("StartControl");
    ASSERT_TRUE(point.has_value());
    Input().PushTouch(0, TouchAction::Down, *point);
    Step();
    EXPECT_EQ(begun, 1);
    Input().PushTouch(0, TouchAction::Up, *point);
    Step();
    // The release must not count as a second start, so the total stays at 1.
    EXPECT_EQ(begun, 1);

    // The settings control lies above the start area: pressing it does not begin the run.
    int settings = 0;
    title.SettingButton()->OnClick().Add([&] { ++settings; });
    ASSERT_TRUE(Press("SettingButton"));
    EXPECT_EQ(settings, 1);
    EXPECT_EQ(begun, 1);
}

TEST_F(TitleScreen, WithoutStartControlTheCallbackIsIgnored) {
    // Removal comes before Initialize, so the title finds no start control when it looks for one.
    Engine::DestroyImmediate(&title.GetGameObject().GetTransform().Find("StartControl")->GetGameObject());
    title.Initialize();
    title.RegisterGameBeginCallback([] { FAIL() << "no start control to raise it"; });
    title.Activate();
    Tap({540.f, 400.f});
    // This message belongs to a click control that lacks its button, as the next test shows;
    // having no control at all must not log it.
    EXPECT_FALSE(capture.Contains(Engine::LogLevel::Debug, "ボタンがない！"));
}

TEST_F(TitleScreen, ClickControlWithoutButtonIsReportedAndSkipped) {
    Engine::DestroyImmediate(&title.GetGameObject().GetTransform().Find("StartControl")->GetGameObject());
    // The component is added to an element that has no button, which replaces the start control
    // removed above.
    MakeElement("ClickStart", title.GetGameObject(), {0.f, 0.f}, {10.f, 10.f})
        .AddComponent<ButtonClickGameBeginInteraction>();
    title.Initialize();
    title.RegisterGameBeginCallback([] {});
    EXPECT_TRUE(capture.Contains(Engine::LogLevel::Debug, "ボタンがない！"));
}

TEST_F(TitleScreen, MarkersShowTheirStatesAndTheBossFlag) {
    title.Initialize();
    title.Activate();
    auto* points = title.ProgressPointView();
    ASSERT_EQ(points->PointLength(), UITitleBuilder::MARKER_COUNT);
    const Engine::GameObject& row = points->GetGameObject();
    EXPECT_FALSE(Shown("ProgressPoint1/BossImage", row));

    // One cleared of five gives Cleared, Next, None, None, None for markers 1 to 5.
    points->Output(SimpleProgressGenerator().Generate(1, 5));
    EXPECT_TRUE(Shown("ProgressPoint1/ClearImage", row));
    EXPECT_FALSE(Shown("ProgressPoint1/NextImage", row));
    EXPECT_TRUE(Shown("ProgressPoint2/NextImage", row));
    EXPECT_FALSE(Shown("ProgressPoint3/NextImage", row));
    EXPECT_FALSE(Shown("ProgressPoint3/ClearImage", row));
    EXPECT_FALSE(capture.Contains(Engine::LogLevel::Warning, "Status"));

    // The index counts from zero while the object names count from one, so 4 is ProgressPoint5 and
    // 5 is already out of range.
    points->SetBossStageFlag(4, true);
    EXPECT_TRUE(Shown("ProgressPoint5/BossImage", row));
    EXPECT_THROW(points->SetBossStageFlag(5, true), std::out_of_range);

    // Fewer states than markers: a warning, and the markers that have a state take it.
    points->Output({ProgressState::Next});
    EXPECT_TRUE(
        capture.Contains(Engine::LogLevel::Warning, "Statusの数が画面上のポイントの数と一致していません。"));
    EXPECT_TRUE(Shown("ProgressPoint1/NextImage", row));
    EXPECT_TRUE(Shown("ProgressPoint2/NextImage", row));

    auto* point = row.GetTransform().Find("ProgressPoint1")->GetGameObject().GetComponent<ProgressPoint>();
    EXPECT_THROW(point->Output(ProgressState::Undefined), std::invalid_argument);
}

TEST_F(TitleScreen, GaugeFillsAtOnceOrOverItsDuration) {
    title.Initialize();
    title.Activate();
    ProgressGaugeView& gauge = *title.ProgressGaugeView();
    auto* fill = gauge.GetGameObject()
                     .GetTransform()
                     .Find("GaugeImage")
                     ->GetGameObject()
                     .GetComponent<Engine::Image>();
    const Engine::GameObject& row = title.ProgressPointView()->GetGameObject();
    // Counts the check marks visible on the five markers. In this test the count is 1 at a fill of
    // 0, 2 near 0.25, 3 near 0.5, 4 at 0.75 and 5 at 1, one more for each quarter.
    auto checksShown = [&] {
        int shown = 0;
        for (int i = 1; i <= 5; ++i) {
            shown += Shown(("ProgressPoint" + std::to_string(i) + "/Check").c_str(), row) ? 1 : 0;
        }
        return shown;
    };

    // A duration of zero sets the fill within the call, so no frame is stepped before it is read.
    gauge.Output(1.f, 0.f);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1.f);
    EXPECT_EQ(checksShown(), 5);

    gauge.Output(0.f, 0.f);
    EXPECT_EQ(checksShown(), 1);
    // Going from 0 to 1 in one second puts the fill near 0.5 after half a second; the tolerance
    // leaves room for whole frames.
    gauge.Output(1.f, 1.f);
    StepSeconds(0.5f);
    EXPECT_NEAR(fill->FillAmount(), 0.5f, 0.03f);
    EXPECT_EQ(checksShown(), 3);

    // A new output replaces the running animation: the fill now heads down to 0.25.
    gauge.Output(0.25f, 0.5f);
    // One second is twice the new duration, so the fill must have arrived and stayed. Had the old
    // animation gone on, it would be pulling towards 1.
    StepSeconds(1.f);
    EXPECT_NEAR(fill->FillAmount(), 0.25f, 0.011f);
    EXPECT_EQ(checksShown(), 2);

    // A duration shorter than a frame lands on the target instead of running past it for ever.
    gauge.Output(0.75f, 0.001f);
    Step(3);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.75f);
    EXPECT_EQ(checksShown(), 4);
}
