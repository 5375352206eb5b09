// A clone's handles point at the clone's own objects without any component remapping them by hand.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/GameObject.h"
#include "support/Recorder.h"
#include "support/RuntimeFixture.h"

using namespace Engine;

namespace {

// Holds handles but does not override RemapReferences.
struct Holder : Cloneable<Holder, Component> {
    Handle<GameObject> inside;
    Handle<GameObject> self;
    Handle<GameObject> outside;
    // A list of handles is included because the targets inside a container have to move to the
    // clone as well.
    std::vector<Handle<Recorder>> recorders;
};

}  // namespace

class CloneHandles : public RuntimeFixture {};

TEST_F(CloneHandles, HandlesIntoTheTemplatePointAtTheCloneAndOthersStay) {
    GameObject& world = GameObject::Create("world");
    auto prefab = GameObject::CreateTemplate("floor");
    // The part is a child of the template, so every copy gets its own part and recorder.
    GameObject& part = GameObject::Create("part", prefab->GetTransform());
    auto& recorder = part.AddComponent<Recorder>(&log);
    auto& holder = prefab->AddComponent<Holder>();
    holder.inside = &part;
    holder.self = prefab.get();
    holder.outside = &world;
    // The null entry checks that an empty handle stays empty and keeps its place in the list.
    holder.recorders = {&recorder, nullptr};

    // A second copy shows that the first did not change the template's handles, which would send
    // this one to the wrong objects.
    for (int copy = 0; copy < 2; ++copy) {
        GameObject& clone = GameObject::Instantiate(*prefab);
        const Holder& cloned = *clone.GetComponent<Holder>();
        Transform* clonePartTransform = clone.GetTransform().Find("part");
        ASSERT_NE(clonePartTransform, nullptr);
        GameObject* clonePart = &clonePartTransform->GetGameObject();
        EXPECT_EQ(cloned.inside.Get(), clonePart) << "a handle into the template would point at the template";
        EXPECT_EQ(cloned.self.Get(), &clone);
        // The world object is not part of the template, so there is no counterpart to move to and
        // the handle is kept.
        EXPECT_EQ(cloned.outside.Get(), &world);
        ASSERT_EQ(cloned.recorders.size(), 2u);
        EXPECT_EQ(cloned.recorders[0].Get(), clonePart->GetComponent<Recorder>());
        EXPECT_EQ(cloned.recorders[1].Get(), nullptr);
    }
    // The template keeps its own references.
    EXPECT_EQ(holder.inside.Get(), &part);
    EXPECT_EQ(holder.self.Get(), prefab.get());
}
