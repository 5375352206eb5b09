// The two one-line scene components: delayed self-destruction and per-scene deactivation.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "support/RuntimeFixture.h"
#include "toolkit/utils/DestroyBehaviour.h"
#include "toolkit/utils/InactiveBehaviour.h"

using namespace Engine;
using namespace Torvane::TVUL::Utils;

// Adds the two components to fresh objects and checks which objects are gone or inactive
// afterwards. Destruction is observed by stepping frames, while deactivation is checked straight
// after the component is added.
class SceneBehaviours : public RuntimeFixture {};

TEST_F(SceneBehaviours, DestroyBehaviourRemovesTargetOrItsOwnObjectAfterTheDelay) {
    GameObject& target = GameObject::Create("target");
    // The handle turns false once its object is destroyed, so it can be tested where the plain
    // reference could not be used.
    Handle<GameObject> targetHandle(&target);
    GameObject& holder = GameObject::Create("holder");
    holder.AddComponent<DestroyBehaviour>(&target, 0.1f);
    Handle<GameObject> self(&GameObject::Create("self"));
    // Without arguments the component removes its own object, already within the next step.
    self->AddComponent<DestroyBehaviour>();

    Step();
    EXPECT_FALSE(self);
    EXPECT_TRUE(targetHandle);
    // Seven frames of 1/60 s are about 0.117 s, just past the 0.1 s delay.
    Runtime().StepFrames(7, 1.f / 60.f);
    EXPECT_FALSE(targetHandle);
    EXPECT_NE(GameObject::Find("holder"), nullptr);
}

TEST_F(SceneBehaviours, InactiveBehaviourKeepsOnlyObjectsPlacedForTheActiveScene) {
    const std::string active = Runtime().Scenes().ActiveScene().Name();
    struct Case {
        std::string sceneName;
        bool staysActive;
    };
    // An empty scene name matches no scene, so it deactivates the object like a wrong name does.
    for (const Case& c : {Case{"", false}, Case{"Elsewhere", false}, Case{active, true}}) {
        GameObject& object = GameObject::Create("object");
        object.AddComponent<InactiveBehaviour>(c.sceneName);
        EXPECT_EQ(object.ActiveSelf(), c.staysActive) << "'" << c.sceneName << "'";
    }
}
