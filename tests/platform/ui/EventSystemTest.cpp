// UI hits topmost first, elements that take no touches, and pointer down, up and click pairs.
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerDownHandler.h"
#include "platform/ui/PointerUpHandler.h"
#include "platform/ui/Text.h"
#include "support/UiFixture.h"

using namespace Engine;

namespace {

// Writes the pointer events it gets, like a press-feedback component beside a button.
class PressProbe : public Component, public PointerDownHandler, public PointerUpHandler {
  public:
    // The log is borrowed and has to outlive the component.
    explicit PressProbe(std::vector<std::string>* log) : _log(log) {}
    void OnPointerDown(const PointerEventData& data) override {
        // Names the element that was touched, which can be a child of the object this component
        // sits on.
        _log->push_back("down " + data.pointerPress->Name());
    }
    void OnPointerUp(const PointerEventData& data) override {
        _log->push_back("up " + data.pointerPress->Name());
    }

  private:
    std::vector<std::string>* _log;
};

// Removes its element the moment the pointer lifts, as a dismiss-on-release badge does; it takes the
// down itself, so the up comes back to it.
class CloseOnUp : public Component, public PointerDownHandler, public PointerUpHandler {
  public:
    void OnPointerDown(const PointerEventData&) override {}
    // The component destroys itself during its own call, so nothing may use its members after
    // this.
    void OnPointerUp(const PointerEventData&) override { DestroyImmediate(&GetGameObject()); }
};

// Hears only the up; the press it belongs to was taken by the button above it.
class UpOnly : public Component, public PointerUpHandler {
  public:
    explicit UpOnly(std::vector<std::string>* log) : _log(log) {}
    void OnPointerUp(const PointerEventData&) override { _log->push_back("up only"); }

  private:
    std::vector<std::string>* _log;
};

}  // namespace

class UiEvents : public UiFixture {
  protected:
    GameObject& canvas = MakeCanvas();
    // The middle of the 1080 x 1920 screen, where an element at position (0, 0) has its centre.
    static constexpr Vector2 CENTER{540.f, 960.f};

    std::vector<std::string> NamesAt(Vector2 point) {
        std::vector<std::string> names;
        for (const RaycastResult& hit : Events().RaycastAll(point)) names.push_back(hit.gameObject->Name());
        return names;
    }
    // Input is only queued by the push; the step delivers it, so handlers have run when this
    // returns.
    void Press(Vector2 at, int finger = 0) {
        Input().PushTouch(finger, TouchAction::Down, at);
        Step();
    }
    void Release(Vector2 at, int finger = 0) {
        // Moves the finger to the release point first, so it lifts there even if it was pressed
        // somewhere else.
        Input().PushTouch(finger, TouchAction::Move, at);
        Input().PushTouch(finger, TouchAction::Up, at);
        Step();
    }
};

TEST_F(UiEvents, LaterSiblingsAndChildrenAreHitFirst) {
    GameObject& back = MakeImage("Back", canvas, {0.f, 0.f}, {600.f, 600.f}).GetGameObject();
    MakeImage("BackChild", back, {0.f, 0.f}, {100.f, 100.f});
    MakeImage("Front", canvas, {0.f, 0.f}, {300.f, 300.f});
    MakeImage("Elsewhere", canvas, {400.f, 0.f}, {100.f, 100.f});
    // The later sibling wins over the whole of the earlier one, children included, and a child
    // wins over its parent.
    EXPECT_EQ(NamesAt(CENTER), (std::vector<std::string>{"Front", "BackChild", "Back"}));
    // At x 740 only Back is left: it reaches to 840, Front ends at 690 and Elsewhere begins at
    // 890.
    EXPECT_EQ(NamesAt(CENTER + Vector2(200.f, 0.f)), (std::vector<std::string>{"Back"}));
    EXPECT_TRUE(NamesAt({5.f, 5.f}).empty());
}

// Each skipped image comes after Base and covers the same point, so it would be listed before Base
// if it took touches. The causes are an inactive object, an inactive parent, a disabled component,
// the raycast flag and a group that lets touches through.
TEST_F(UiEvents, ElementsThatTakeNoTouchesAreSkipped) {
    MakeImage("Base", canvas, {0.f, 0.f}, {600.f, 600.f});
    MakeImage("Hidden", canvas, {0.f, 0.f}, {100.f, 100.f}).GetGameObject().SetActive(false);
    GameObject& hiddenParent = MakeElement("HiddenParent", canvas, {0.f, 0.f}, {100.f, 100.f});
    MakeImage("UnderHidden", hiddenParent, {0.f, 0.f}, {100.f, 100.f});
    hiddenParent.SetActive(false);
    MakeImage("Disabled", canvas, {0.f, 0.f}, {100.f, 100.f}).SetEnabled(false);
    MakeImage("NoTarget", canvas, {0.f, 0.f}, {100.f, 100.f}).SetRaycastTarget(false);
    GameObject& passThrough = MakeElement("PassThrough", canvas, {0.f, 0.f}, {100.f, 100.f});
    passThrough.AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
    MakeImage("InPassThrough", passThrough, {0.f, 0.f}, {100.f, 100.f});
    EXPECT_EQ(NamesAt(CENTER), (std::vector<std::string>{"Base"}));
    // An inactive canvas shows nothing at all.
    canvas.SetActive(false);
    EXPECT_TRUE(NamesAt(CENTER).empty());
}

TEST_F(UiEvents, ClickOnlyWhenReleasedOverTheSameButton) {
    Button& ok = MakeButton("Ok", canvas, {0.f, 0.f}, {200.f, 100.f});
    Button& other = MakeButton("Other", canvas, {0.f, 300.f}, {200.f, 100.f});
    int okClicks = 0, otherClicks = 0;
    ok.OnClick().Add([&] { ++okClicks; });
    other.OnClick().Add([&] { ++otherClicks; });
    struct Case {
        const char* name;
        Vector2 release;
        int clicks;
    };
    const Case cases[] = {
        {"released on it", CENTER, 1},
        {"released elsewhere on it", CENTER + Vector2(90.f, 40.f), 1},
        {"released on another button", CENTER + Vector2(0.f, 300.f), 0},
        {"released over nothing", {5.f, 5.f}, 0},
    };
    for (const Case& c : cases) {
        // Only this counter starts over; otherClicks has to stay 0 through all the cases.
        okClicks = 0;
        Press(CENTER);
        EXPECT_EQ(ok.GetTintState(), Button::TintState::Pressed) << c.name;
        Release(c.release);
        EXPECT_EQ(okClicks, c.clicks) << c.name;
        // The press ends wherever the finger lifts, even when there is no click.
        EXPECT_EQ(ok.GetTintState(), Button::TintState::Normal) << c.name;
        EXPECT_EQ(otherClicks, 0) << c.name;
        Step();
    }
}

TEST_F(UiEvents, DownAndUpGoToTheElementPressed) {
    Button& ok = MakeButton("Ok", canvas, {0.f, 0.f}, {200.f, 100.f});
    ok.GetGameObject().AddComponent<PressProbe>(&log);
    // The label takes the touch; the events reach the button above it.
    GameObject& label = MakeElement("Label", ok.GetGameObject(), {0.f, 0.f}, {100.f, 50.f});
    label.AddComponent<Text>().SetText("OK");
    // Finger 3 shows that a press does not depend on the id being 0. The release far away still
    // reaches the element pressed.
    Press(CENTER, 3);
    Release({5.f, 5.f}, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"down Label", "up Label"}));
}

TEST_F(UiEvents, OffButtonStillBlocksButIgnoresClicks) {
    MakeImage("Backdrop", canvas, {0.f, 0.f}, {800.f, 800.f});
    Button& off = MakeButton("Off", canvas, {0.f, 0.f}, {200.f, 100.f});
    off.GetGameObject().AddComponent<PressProbe>(&log);
    int clicks = 0;
    off.OnClick().Add([&] { ++clicks; });
    off.SetInteractable(false);
    // The state and the tint change inside SetInteractable, without waiting for a frame.
    EXPECT_EQ(off.GetTintState(), Button::TintState::Disabled);
    EXPECT_EQ(off.TargetGraphic()->Tint(), off.TintColor(Button::TintState::Disabled));
    // The button stays on top for hits, so a touch on it does not fall through to the backdrop.
    // The probe beside it still gets down and up; only the click is dropped.
    EXPECT_EQ(NamesAt(CENTER).front(), "Off");
    Press(CENTER);
    Release(CENTER);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(log, (std::vector<std::string>{"down Off", "up Off"}));
    // A group above turns the button off just the same.
    off.SetInteractable(true);
    // The button's own flag is on again here, so the group on the canvas alone must account for
    // the disabled state.
    canvas.AddComponent<CanvasGroup>().SetInteractable(false);
    Press(CENTER);
    Release(CENTER);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(off.GetTintState(), Button::TintState::Disabled);
}

TEST_F(UiEvents, MousePressesWithoutTouches) {
    // With this off and no touch pushed, the click has to come from the mouse events themselves.
    Input().SetMouseAsTouch(false);
    Button& ok = MakeButton("Ok", canvas, {0.f, 0.f}, {200.f, 100.f});
    int clicks = 0;
    ok.OnClick().Add([&] { ++clicks; });
    Input().PushMouseButton(0, true, CENTER);
    Step();
    Input().PushMouseButton(0, false, CENTER);
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEvents, TwoFingersPressTwoButtons) {
    Button& left = MakeButton("Left", canvas, {-300.f, 0.f}, {200.f, 100.f});
    Button& right = MakeButton("Right", canvas, {300.f, 0.f}, {200.f, 100.f});
    std::vector<std::string> clicks;
    left.OnClick().Add([&] { clicks.push_back("Left"); });
    right.OnClick().Add([&] { clicks.push_back("Right"); });
    // Both downs arrive in one frame, so presses must be kept apart by finger id. Lifting finger 2
    // clicks Right and leaves Left pressed until finger 1 lifts.
    Input().PushTouch(1, TouchAction::Down, CENTER - Vector2(300.f, 0.f));
    Input().PushTouch(2, TouchAction::Down, CENTER + Vector2(300.f, 0.f));
    Step();
    Input().PushTouch(2, TouchAction::Up, CENTER + Vector2(300.f, 0.f));
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right"}));
    EXPECT_EQ(left.GetTintState(), Button::TintState::Pressed);
    Input().PushTouch(1, TouchAction::Up, CENTER - Vector2(300.f, 0.f));
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Right", "Left"}));
}

TEST_F(UiEvents, ElementThatRemovesItselfOnReleaseStillLetsItsButtonClick) {
    Button& ok = MakeButton("Ok", canvas, {0.f, 0.f}, {200.f, 100.f});
    int clicks = 0;
    ok.OnClick().Add([&] { ++clicks; });
    // The badge lies over the button and takes down and up, but not the click. It is destroyed
    // during the up, before the click is sent, so the click's target must not depend on the badge
    // still being there.
    MakeImage("Badge", ok.GetGameObject(), {0.f, 0.f}, {50.f, 50.f})
        .GetGameObject()
        .AddComponent<CloseOnUp>();
    Press(CENTER);
    Release(CENTER);
    EXPECT_EQ(GameObject::Find("Badge"), nullptr);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiEvents, UpGoesBackToWhatTookTheDownSoAPressAlwaysEnds) {
    Button& ok = MakeButton("Ok", canvas, {0.f, 0.f}, {200.f, 100.f});
    ok.GetGameObject().AddComponent<PressProbe>(&log);
    GameObject& icon = MakeElement("Icon", ok.GetGameObject(), {0.f, 0.f}, {100.f, 50.f});
    icon.AddComponent<Text>().SetText("!");
    // Nothing on the icon handles the down, so the button above takes it. The up has to follow the
    // down to the button; if it stopped at this nearer handler, the log would read "up only" and
    // the button would stay pressed.
    icon.AddComponent<UpOnly>(&log);
    Press(CENTER);
    Release(CENTER);
    EXPECT_EQ(log, (std::vector<std::string>{"down Icon", "up Icon"}));
    EXPECT_NE(ok.GetTintState(), Button::TintState::Pressed);
}
