// An object knows whether one of its components has contact hooks of its own, through copies and removals.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "support/RuntimeFixture.h"

using namespace Engine;

namespace {

// An object reports whether a component on it overrides a contact hook, and the answer has to
// follow adding, copying and destroying. The small components differ in which hook they override,
// if any, and whether it is public, protected or inherited.
struct Deaf : Cloneable<Deaf, Component> {
    void Update() override {}
};
struct HearsExits : Cloneable<HearsExits, Component> {
  protected:
    void OnTriggerExit(Collider&) override {}
};
struct HearsCollisions : Cloneable<HearsCollisions, Component> {
    void OnCollisionEnter(const Collision&) override {}
};
// It overrides nothing itself, so looking only at the class's own members would miss the hook.
struct InheritsHearing : Cloneable<InheritsHearing, HearsExits> {};

}  // namespace

class ContactListeners : public RuntimeFixture {};

TEST_F(ContactListeners, ComponentsWithTheirOwnContactHooksMakeTheObjectListen) {
    struct Case {
        const char* name;
        void (*add)(GameObject&);
        bool listens;
    };
    const Case cases[] = {
        {"none", [](GameObject& o) { o.AddComponent<Deaf>(); }, false},
        {"trigger exit, protected", [](GameObject& o) { o.AddComponent<HearsExits>(); }, true},
        {"collision enter, public", [](GameObject& o) { o.AddComponent<HearsCollisions>(); }, true},
        {"inherited from a base", [](GameObject& o) { o.AddComponent<InheritsHearing>(); }, true},
    };
    for (const Case& c : cases) {
        GameObject& object = GameObject::Create(c.name);
        c.add(object);
        EXPECT_EQ(object.HasContactListener(), c.listens) << c.name;
        // The copy gets its components by cloning and not through AddComponent, so it is checked
        // separately.
        EXPECT_EQ(GameObject::Instantiate(object).HasContactListener(), c.listens) << c.name << " (copy)";
    }
}

TEST_F(ContactListeners, TheObjectStopsListeningWhenItsLastListenerGoes) {
    GameObject& object = GameObject::Create("o");
    auto& first = object.AddComponent<HearsExits>();
    auto& second = object.AddComponent<HearsCollisions>();
    Destroy(&first);
    Step();
    // One of two listeners is gone, and the other still keeps the object listening.
    EXPECT_TRUE(object.HasContactListener());
    // The immediate form takes effect without a step, so the answer changes at once.
    DestroyImmediate(&second);
    EXPECT_FALSE(object.HasContactListener());
}
