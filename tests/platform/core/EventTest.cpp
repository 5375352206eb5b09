// Multicast events: order, results, changes while raising, subscriptions tied to an owner, copies.
#include <gtest/gtest.h>

#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "support/RuntimeFixture.h"

using namespace Engine;

// Listeners are added to an event, raised in the order they were added and removed by id or with
// their owner. The tests change the list while it is being raised, let a listener throw and
// destroy an owner, then check who was called and what is still held.
TEST(Events, ListenersRunInOrderAndTheLastResultCounts) {
    Event<bool(int)> event;
    // With no listeners there is no last result, so the call returns false.
    EXPECT_FALSE(event.Invoke(1));
    std::vector<int> seen;
    event.Add([&](int v) {
        seen.push_back(v);
        return true;
    });
    event.Add([&](int v) {
        seen.push_back(v * 10);
        return false;
    });
    EXPECT_FALSE(event.Invoke(2));
    EXPECT_EQ(seen, (std::vector<int>{2, 20}));
}

TEST(Events, ChangesWhileRaisingTakeEffectAfterwards) {
    Event<void()> event;
    std::vector<std::string> seen;
    // The id is declared first so the listener can capture it by reference; its value is only
    // known once Add returns.
    Event<void()>::Id self = 0;
    self = event.Add([&] {
        seen.push_back("once");
        event.Remove(self);
        event.Add([&] { seen.push_back("added"); });
    });
    event.Add([&] { seen.push_back("second"); });
    event.Invoke();
    EXPECT_EQ(seen, (std::vector<std::string>{"once", "second"}));
    seen.clear();
    event.Invoke();
    // The listener added during the first raise joins at the end, behind "second".
    EXPECT_EQ(seen, (std::vector<std::string>{"second", "added"}));
    event.Clear();
    EXPECT_TRUE(event.Empty());
}

class OwnedEvents : public RuntimeFixture {};

TEST_F(OwnedEvents, SubscriptionEndsWithItsOwner) {
    struct Listener : Component {};
    Event<void()> event;
    GameObject& object = GameObject::Create("listener");
    int calls = 0;
    event.Add(object.AddComponent<Listener>(), [&] { ++calls; });
    event.Invoke();
    Destroy(&object);
    // Destroy is only completed within the frame, so the step comes before the second raise.
    Step();
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.Count(), 0);
}

TEST(Events, ListenerThatThrowsLeavesTheEventTidy) {
    Event<void()> event;
    auto held = std::make_shared<int>(0);
    const auto id = event.Add([held] {});
    event.Add([] { throw std::runtime_error("listener failed"); });
    EXPECT_THROW(event.Invoke(), std::runtime_error);
    // If the throw had left the event marked as being raised, this removal would be put off and
    // the captured pointer would still be held.
    event.Remove(id);
    // The removed listener, and what it holds, is let go at once.
    EXPECT_EQ(held.use_count(), 1);
}

TEST(Events, CopyStartsEmpty) {
    Event<void()> event;
    event.Add([] {});
    const Event<void()> copy(event);
    EXPECT_TRUE(copy.Empty());
    EXPECT_EQ(event.Count(), 1);
}
