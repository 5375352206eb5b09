// UI helpers: positions carried up to the canvas, UI ray casts, and event trigger entries.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "support/UiFixture.h"
#include "toolkit/util/UtilCanvasTransform.h"

using namespace Engine;
using EventType = EventTrigger::EventType;

namespace {
// Exercises the helpers that carry points and placements from a nested transform up to its canvas,
// list the UI elements under a screen point, and attach pointer handlers. The fixture nests an
// item in a panel in a canvas, with scale, rotation and offset all in play, so applying them in
// the wrong order changes the result. The trigger test goes through touch input, where a pushed
// touch is handed out by the next frame step.
void ExpectNear(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}
}  // namespace

class UtilCanvas : public UiFixture {
  protected:
    // The middle of a 1080 by 1920 screen, where images placed at (0, 0) on the canvas are found.
    static constexpr Vector2 CENTER{540.f, 960.f};

    // Members are initialised in the order they are declared, and each object here is the parent
    // of the next, so the order must stay.
    GameObject& canvas = MakeCanvas();
    GameObject& panel = Place("Panel", canvas, {100.f, 50.f, 0.f}, 0.f, {2.f, 2.f, 1.f});
    // Turned a quarter counter-clockwise and stretched upward.
    GameObject& item = Place("Item", panel, {10.f, 0.f, 4.f}, 90.f, {1.f, 3.f, 1.f});

    static GameObject& Place(const std::string& name, GameObject& parent, const Vector3& position,
                             float angleZ, const Vector3& scale) {
        // The parent is given at creation, so the values set below are relative to it.
        GameObject& object = GameObject::Create(name, parent.GetTransform());
        object.GetTransform().SetLocalPosition(position);
        object.GetTransform().SetLocalEulerAngles({0.f, 0.f, angleZ});
        object.GetTransform().SetLocalScale(scale);
        return object;
    }
};

TEST_F(UtilCanvas, GetCanvasPosWalksUpToTheCanvas) {
    GameObject& loose = GameObject::Create("Loose");
    loose.GetTransform().SetPosition({5.f, 6.f, 7.f});
    // With no canvas above, the walk goes on to the root: (1, 1) * 2 + (5, 6) = (7, 8). The
    // object's z of 7 is dropped, as the result has z 0.
    loose.GetTransform().SetLocalScale(Vector3(2.f));
    GameObject& inner = Place("Inner", item, {0.f, 0.f, 0.f}, 0.f, VECTOR3_ONE);
    // This canvas is the nearest one above OnInner, so the item and the panel have no part in that
    // result.
    inner.AddComponent<Canvas>();
    GameObject& onInner = Place("OnInner", inner, {1.f, 2.f, 3.f}, 0.f, VECTOR3_ONE);

    const struct {
        const char* what;
        Transform* from;
        Vector2 point;
        Vector3 expected;
    } cases[] = {
        {"panel's own point", &panel.GetTransform(), {1.f, 1.f}, {102.f, 52.f, 0.f}},
        // Scaled to (1, 3), turned to (-3, 1), moved to (7, 1), then the panel's scale and place.
        {"through a turned, stretched item", &item.GetTransform(), {1.f, 1.f}, {114.f, 52.f, 0.f}},
        {"item's origin", &item.GetTransform(), {0.f, 0.f}, {120.f, 50.f, 0.f}},
        {"no canvas above: to the root", &loose.GetTransform(), {1.f, 1.f}, {7.f, 8.f, 0.f}},
        {"a nested canvas ends the walk", &onInner.GetTransform(), {0.f, 0.f}, {1.f, 2.f, 0.f}},
    };
    for (const auto& c : cases) ExpectNear(Util::GetCanvasPos(*c.from, c.point), c.expected, c.what);

    // The same point the transforms themselves place, seen from the canvas.
    const Vector3 world = item.GetTransform().TransformPoint({1.f, 1.f, 0.f});
    // Going back through the canvas takes its own placement out of the world point. The item's z
    // of 4 survives that, while GetCanvasPos returns 0, hence the reset below.
    Vector3 seen = canvas.GetTransform().InverseTransformPoint(world);
    seen.z = 0.f;
    ExpectNear(Util::GetCanvasPos(item.GetTransform(), {1.f, 1.f}), seen, "against the transforms");
}

TEST_F(UtilCanvas, LocalToCanvasCarriesAPlacementUp) {
    // Without a given placement the item's own origin is carried up: (10, 0) * 2 + (100, 50) =
    // (120, 50).
    const Util::CanvasTransform fresh = Util::LocalToCanvas(item.GetTransform());
    ExpectNear(fresh.position, {120.f, 50.f, 4.f}, "fresh position keeps the local z");
    // Scales are multiplied axis by axis, (1, 3) by (2, 2), and the item's quarter turn does not
    // swap them.
    ExpectNear(fresh.scale, {2.f, 6.f, 1.f}, "fresh scale");

    Util::CanvasTransform start;
    // A given placement is taken as local to the item. (1, 1) becomes (1, 3), then (-3, 1), (7, 1)
    // and (114, 52); the scale becomes 0.5 * 1 * 2 = 1 and 0.5 * 3 * 2 = 3, with z staying 2.
    start.position = {1.f, 1.f, 0.f};
    start.scale = {0.5f, 0.5f, 2.f};
    const Util::CanvasTransform carried = Util::LocalToCanvas(item.GetTransform(), start);
    ExpectNear(carried.position, {114.f, 52.f, 4.f}, "given position");
    ExpectNear(carried.scale, {1.f, 3.f, 2.f}, "given scale");
}

TEST_F(UtilCanvas, RaycastUIListsEveryElementUnderThePoint) {
    GameObject& back = MakeImage("Back", canvas, {0.f, 0.f}, {600.f, 600.f}).GetGameObject();
    MakeImage("Front", back, {0.f, 0.f}, {100.f, 100.f});
    std::vector<std::string> names;
    for (const RaycastResult& hit : Util::RaycastUI(CENTER)) names.push_back(hit.gameObject->Name());
    // The child is drawn over its parent, and hits are listed from the top down.
    EXPECT_EQ(names, (std::vector<std::string>{"Front", "Back"}));
    // Near the screen corner both images are out of reach. The panel and the item have no graphic,
    // so they never count as hits.
    EXPECT_TRUE(Util::RaycastUI({5.f, 5.f}).empty());
}

TEST_F(UtilCanvas, ForcedTriggerEntriesFireOnPointerDownBesideTheButton) {
    Button& button = MakeButton("Start", canvas, {0.f, 0.f}, {200.f, 200.f});
    std::vector<std::string> seen;
    button.OnClick().Add([&] { seen.push_back("click"); });
    // The button has no trigger yet, so this call adds one.
    Util::ForceSetEventTrigger(
        button, [&](const PointerEventData&) { seen.push_back("down"); }, EventType::PointerDown);
    // The second entry goes on the same trigger.
    Util::ForceSetEventTrigger(
        button, [&](const PointerEventData&) { seen.push_back("up"); }, EventType::PointerUp);
    ASSERT_EQ(button.GetGameObject().GetComponentsInChildren<EventTrigger>().size(), 1u);
    // This helper takes an existing trigger. A second handler for the same event type joins the
    // first instead of replacing it, and they run in the order they were added.
    Util::SetEventTrigger(
        *button.GetComponent<EventTrigger>(), [&](const PointerEventData&) { seen.push_back("down again"); },
        EventType::PointerDown);

    Input().PushTouch(0, TouchAction::Down, CENTER);
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "down again"}));
    Input().PushTouch(0, TouchAction::Up, CENTER);
    Step();
    // The release reaches the trigger before the button reports its click, and the trigger does
    // not keep the click from the button.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "down again", "up", "click"}));
}
