// The collider delegator hands each contact of its collider to the handler in its slot.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "stage_construction/field/ColliderDelegator.h"
#include "support/RuntimeFixture.h"

using Assets::MainGame::InGame::FieldObjects::ColliderDelegator;
using Engine::GameObject;

// Moves a visitor in and out of a trigger box and reads what the delegator's handlers wrote into
// the fixture's log. A test places the visitor by its transform and then calls StepPhysics, so
// that the contacts are worked out before the log is compared. One test follows a visitor in, out
// and in again while the slots change; the other sends it into a copy made from a template.
class ColliderDelegators : public RuntimeFixture {
  protected:
    void StepPhysics(int steps = 1) { Runtime().StepFrames(steps, Engine::Time::FIXED_DELTA_TIME); }

    // Starts at z = -5, clear of a box at the origin, so the first step finds no contact. Being
    // kinematic, the visitor stays where the test puts it and does not fall under gravity.
    GameObject& Visitor() {
        GameObject& visitor = GameObject::Create("visitor");
        visitor.GetTransform().SetPosition({0, 0, -5});
        visitor.AddComponent<Engine::BoxCollider>(Engine::VECTOR3_ONE).SetTrigger(true);
        visitor.AddComponent<Engine::Rigidbody>().SetKinematic(true);
        return visitor;
    }
};

TEST_F(ColliderDelegators, PassEachContactToItsSlotAndDropThemWhenEmpty) {
    GameObject& box = GameObject::Create("box");
    box.AddComponent<Engine::BoxCollider>(Engine::Vector3(2, 2, 2)).SetTrigger(true);
    ColliderDelegator& delegator = box.AddComponent<ColliderDelegator>();
    GameObject& visitor = Visitor();
    StepPhysics();

    // The fixture's log outlives the runtime, whose shutdown still reports exits.
    delegator.EventTriggerEnter = [this](Engine::Collider& other) {
        log.push_back("enter " + other.GetGameObject().Name());
    };
    delegator.EventTriggerExit = [this](Engine::Collider& other) {
        log.push_back("exit " + other.GetGameObject().Name());
    };
    visitor.GetTransform().SetPosition({0, 0, 0});
    // The second step finds the visitor still inside, so the single log entry shows that entering
    // is reported once and not per step.
    StepPhysics(2);
    EXPECT_EQ(log, (std::vector<std::string>{"enter visitor"}));
    // A handler set later replaces the earlier one; stays go nowhere while their slot is empty.
    delegator.EventTriggerEnter = nullptr;
    visitor.GetTransform().SetPosition({0, 0, 5});
    StepPhysics();
    visitor.GetTransform().SetPosition({0, 0, 0});
    StepPhysics();
    // The second entry met an empty slot and left no line, while the exit handler kept working
    // although the enter slot had been cleared.
    EXPECT_EQ(log, (std::vector<std::string>{"enter visitor", "exit visitor"}));
}

TEST_F(ColliderDelegators, CopiesStartWithoutHandlers) {
    auto prototype = GameObject::CreateTemplate("box");
    prototype->AddComponent<Engine::BoxCollider>(Engine::Vector3(2, 2, 2)).SetTrigger(true);
    ColliderDelegator& original = prototype->AddComponent<ColliderDelegator>();
    original.RootObj = prototype.get();
    original.EventTriggerEnter = [this](Engine::Collider&) { log.push_back("enter"); };
    ColliderDelegator& copy = GameObject::Instantiate(original);
    EXPECT_FALSE(copy.EventTriggerEnter);
    // The original pointed at its own template object; the copy must point at its own object
    // instead, or it would act on the template.
    EXPECT_EQ(copy.RootObj.Get(), &copy.GetGameObject());
    GameObject& visitor = Visitor();
    StepPhysics();
    visitor.GetTransform().SetPosition({0, 0, 0});
    StepPhysics();
    EXPECT_TRUE(log.empty());
}
