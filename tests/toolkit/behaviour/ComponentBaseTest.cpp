// The component base's helpers: required components, re-parenting, clones, delayed calls.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/RuntimeFixture.h"
#include "toolkit/behaviour/HXComponent.h"

using namespace Engine;
using HXUL::Behaviour::ComponentBase;

namespace {

// Host brings the helpers under test, and Part is a bare component for them to add or copy. Most
// tests act through one host object and check the resulting hierarchy; the delay tests start
// routines on it and step frames by hand.
struct Host : HXComponent {};
// Derives through Cloneable because Instantiate has to copy it.
struct Part : Cloneable<Part, Component> {};

}  // namespace

class ComponentBaseTest : public RuntimeFixture {
  protected:
    // Initialised after the base class is built, so the runtime already exists when this object is
    // created.
    Host& host = GameObject::Create("host").AddComponent<Host>();
};

TEST_F(ComponentBaseTest, RequireComponentAddsOnlyWhenMissing) {
    Part& added = host.RequireComponent<Part>();
    EXPECT_EQ(&host.RequireComponent<Part>(), &added);
    // The two are Host and Part; the second request added nothing.
    EXPECT_EQ(host.GetGameObject().Components().size(), 2u);
}

TEST_F(ComponentBaseTest, SetParentKeepsWorldPlacementOnlyWhenAsked) {
    GameObject& parent = GameObject::Create("parent");
    parent.GetTransform().SetPosition({10.f, 0.f, 0.f});
    GameObject& child = GameObject::Create("child");
    child.GetTransform().SetPosition({1.f, 0.f, 0.f});

    // Keeping the world place means the child stays at x = 1 under a parent at x = 10, so its
    // local x becomes -9.
    ComponentBase::SetParent(child, parent, true);
    EXPECT_EQ(child.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_FLOAT_EQ(child.GetTransform().Position().x, 1.f);

    // Here the local position of 0 is kept instead, which puts the host at the parent's x = 10.
    host.SetParent(parent, false);
    EXPECT_EQ(host.GetTransform().Parent(), &parent.GetTransform());
    EXPECT_FLOAT_EQ(host.GetTransform().Position().x, 10.f);
}

TEST_F(ComponentBaseTest, InstantiateClonesUnderTheParent) {
    auto original = GameObject::CreateTemplate("part");
    Part& part = original->AddComponent<Part>();
    Part& clone = ComponentBase::Instantiate(part, host, false);
    EXPECT_NE(&clone, &part);
    EXPECT_EQ(clone.GetTransform().Parent(), &host.GetTransform());
    // The overload for whole objects; with the component clone above it makes the two children
    // counted below.
    GameObject& object = ComponentBase::Instantiate(*original, host.GetGameObject(), false);
    EXPECT_EQ(object.GetTransform().Parent(), &host.GetTransform());
    EXPECT_EQ(host.GetTransform().ChildCount(), 2);
}

TEST_F(ComponentBaseTest, DelayFrameMethodCountsFrames) {
    struct Case {
        int frames;
        std::int64_t ranAfterSteps;
    };
    // A count of 0 or less acts in the frame the routine starts in.
    for (const Case c : {Case{0, 0}, Case{-3, 0}, Case{1, 1}, Case{2, 2}}) {
        // The frame number is noted inside the callback, and -1 means it has not run. Three steps
        // at most, so a routine that never acts fails the comparison instead of hanging the loop.
        std::int64_t ranIn = -1;
        const std::int64_t startFrame = Time::FrameCount();
        host.StartRoutine(ComponentBase::DelayFrameMethod(c.frames, [&] { ranIn = Time::FrameCount(); }));
        for (int step = 0; step < 3 && ranIn < 0; ++step) Step();
        EXPECT_EQ(ranIn - startFrame, c.ranAfterSteps) << "count " << c.frames;
        Step();
    }
}

TEST_F(ComponentBaseTest, DelaySecondsMethodWaitsGameTime) {
    int calls = 0;
    host.StartRoutine(ComponentBase::DelaySecondsMethod(0.5f, [&] { ++calls; }));
    Time::SetTimeScale(0.5f);
    // At half speed each 0.02 s frame adds 0.01 s of game time: 40 frames give 0.4 s, short of
    // 0.5, and 11 more give 0.51. A wait on unscaled time would have fired already at 0.8 s.
    Runtime().StepFrames(40, 0.02f);
    EXPECT_EQ(calls, 0);
    Runtime().StepFrames(11, 0.02f);
    EXPECT_EQ(calls, 1);
}
