// Event triggers: each entry hears only its event type, in the order the entries were added.
#include <gtest/gtest.h>

#include "platform/ui/EventTrigger.h"
#include "support/UiFixture.h"

using namespace Engine;
using EventType = EventTrigger::EventType;

// Puts event triggers on an image, feeds touches through the input queue and compares what the
// listeners wrote to the seen list. Record makes a listener that writes its name and the pointer's
// x, so one list shows which entries ran, in what order and where.
class UiEventTriggers : public UiFixture {
  protected:
    GameObject& canvas = MakeCanvas();
    static constexpr Vector2 CENTER{540.f, 960.f};
    std::vector<std::string> seen;

    EventTrigger::Listener Record(std::string name) {
        // The listener runs after Record has returned, so it keeps its own copy of the name.
        return [this, name](const PointerEventData& data) {
            seen.push_back(name + " " + std::to_string(static_cast<int>(data.position.x)));
        };
    }
};

TEST_F(UiEventTriggers, EachEntryHearsItsOwnEventType) {
    auto& trigger =
        MakeImage("Pad", canvas, {0.f, 0.f}, {200.f, 200.f}).GetGameObject().AddComponent<EventTrigger>();
    trigger.AddEntry(EventType::PointerDown).callback.Add(Record("down"));
    trigger.AddEntry(EventType::Drag).callback.Add(Record("drag"));
    trigger.AddEntry(EventType::PointerUp).callback.Add(Record("up"));
    trigger.AddEntry(EventType::PointerClick).callback.Add(Record("click"));
    // Added last, yet heard right after the first down entry: other types in between play no part.
    trigger.AddEntry(EventType::PointerDown).callback.Add(Record("down again"));

    Input().PushTouch(0, TouchAction::Down, CENTER);
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"down 540", "down again 540"}));
    seen.clear();
    Input().PushTouch(0, TouchAction::Move, CENTER + Vector2(20.f, 0.f));
    Step();
    Input().PushTouch(0, TouchAction::Up, CENTER + Vector2(20.f, 0.f));
    Step();
    // The finger lifts at x 560, still on the pad, which covers 440 to 640, so a click follows the
    // up.
    EXPECT_EQ(seen, (std::vector<std::string>{"drag 560", "up 560", "click 560"}));

    // Released off the element: up, but no click.
    seen.clear();
    Input().PushTouch(0, TouchAction::Down, CENTER);
    Step();
    // The drag still goes to the pad pressed, although the finger is now outside it.
    Input().PushTouch(0, TouchAction::Move, {100.f, 100.f});
    Step();
    Input().PushTouch(0, TouchAction::Up, {100.f, 100.f});
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"down 540", "down again 540", "drag 100", "up 100"}));
}

TEST_F(UiEventTriggers, AListenerAddingAnEntryIsHeardFromTheNextEvent) {
    auto& trigger =
        MakeImage("Pad", canvas, {0.f, 0.f}, {200.f, 200.f}).GetGameObject().AddComponent<EventTrigger>();
    trigger.AddEntry(EventType::PointerDown).callback.Add([&](const PointerEventData&) {
        seen.push_back("first");
        // Adds to the trigger's entries while they are being gone through. The new entry must not
        // join the current event, and the running callback must survive the list growing.
        trigger.AddEntry(EventType::PointerDown).callback.Add(Record("added"));
    });
    Tap(CENTER);
    EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
    Tap(CENTER);
    // The second tap hears the entry from the first tap but not the one it adds itself, which
    // makes three entries in the end.
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "first", "added 540"}));
    EXPECT_EQ(trigger.Entries().size(), 3u);
}
