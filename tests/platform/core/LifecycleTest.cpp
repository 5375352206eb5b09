// Hook order, activation, destruction during iteration, cloning.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "support/Recorder.h"
#include "support/RuntimeFixture.h"

using namespace Engine;
using Log = std::vector<std::string>;

// Drives a runtime frame by frame and compares the hooks that Recorder components log with the
// order expected. The tests create objects, change them between frames or from inside a hook, then
// step and read the log. Awake and OnEnable arrive inside the call that adds, activates or clones,
// while Start and the frame hooks need a step. Clearing the log separates what a call did from
// what the next frame did.
class Lifecycle : public RuntimeFixture {};

TEST_F(Lifecycle, HooksRunInFrameOrder) {
    GameObject& object = GameObject::Create("a");
    object.AddComponent<Recorder>(&log);
    EXPECT_EQ(log, (Log{"r.Awake", "r.OnEnable"}));
    log.clear();
    Step();
    // 1/60 s is less than one physics step: no FixedUpdate in the first frame.
    EXPECT_EQ(log, (Log{"r.Start", "r.Update", "r.LateUpdate"}));
    log.clear();
    // Game time reaches about 0.033 s and then 0.05 s, passing the 0.02 s and 0.04 s marks in
    // turn, so each of these two frames carries one physics step.
    Step(2);
    EXPECT_EQ(
        log, (Log{"r.FixedUpdate", "r.Update", "r.LateUpdate", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, PhysicsStepsFollowGameTime) {
    GameObject::Create("a").AddComponent<Recorder>(&log);
    Runtime().StepFrames(50, 0.02f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r.FixedUpdate"), 50);
    Time::SetTimeScale(0.f);
    log.clear();
    Runtime().StepFrames(10, 0.02f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r.FixedUpdate"), 0);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r.Update"), 10);
    // At half speed a step of 0.02 s of game time takes two frames, and its hooks see the whole step.
    struct StepClock : Component {
        float seen = 0.f;
        void FixedUpdate() override { seen = Time::DeltaTime(); }
    };
    auto& clock = GameObject::Create("clock").AddComponent<StepClock>();
    Time::SetTimeScale(0.5f);
    log.clear();
    // 50 frames of 0.02 s at half speed make 0.5 s of game time, which is 25 steps.
    Runtime().StepFrames(50, 0.02f);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r.FixedUpdate"), 25);
    // Inside FixedUpdate the delta is the full step, not the 0.01 s of scaled time that one frame
    // adds.
    EXPECT_FLOAT_EQ(clock.seen, Time::FIXED_DELTA_TIME);
}

TEST_F(Lifecycle, InactiveObjectWakesWhenFirstActivated) {
    GameObject& parent = GameObject::Create("parent");
    parent.SetActive(false);
    GameObject& child = GameObject::Create("child", parent.GetTransform());
    child.AddComponent<Recorder>(&log);
    Step();
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child.ActiveInHierarchy());
    parent.SetActive(true);
    EXPECT_EQ(log, (Log{"r.Awake", "r.OnEnable"}));
    log.clear();
    // The object goes inactive again before a frame has run, so Start never comes and OnDisable is
    // the only new entry.
    parent.SetActive(false);
    Step();
    EXPECT_EQ(log, (Log{"r.OnDisable"}));
}

// Activating parent wakes hider, whose Awake turns hider off while the activation is still passing
// down the tree. The child must be judged by the state after that hook, or it would wake under an
// inactive object.
TEST_F(Lifecycle, ObjectHidingItselfAsItWakesKeepsItsChildrenAsleep) {
    struct HideOnAwake : Component {
        void Awake() override { GetGameObject().SetActive(false); }
    };
    GameObject& parent = GameObject::Create("parent");
    parent.SetActive(false);
    GameObject& hider = GameObject::Create("hider", parent.GetTransform());
    hider.AddComponent<HideOnAwake>();
    GameObject& child = GameObject::Create("child", hider.GetTransform());
    child.AddComponent<Recorder>(&log);
    parent.SetActive(true);
    Step();
    EXPECT_FALSE(hider.ActiveInHierarchy());
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_TRUE(log.empty());
}

TEST_F(Lifecycle, DisabledComponentAwakesButGetsNoFrameHooks) {
    GameObject& object = GameObject::Create("a");
    // On an active object AddComponent would run Awake and OnEnable at once; an inactive one
    // leaves time to disable the component first.
    object.SetActive(false);
    auto& recorder = object.AddComponent<Recorder>(&log);
    recorder.SetEnabled(false);
    object.SetActive(true);
    Step();
    EXPECT_EQ(log, (Log{"r.Awake"}));
    recorder.SetEnabled(true);
    // Start was held back until the component was enabled. This second frame brings game time to
    // about 0.033 s, hence the FixedUpdate entry.
    Step();
    EXPECT_EQ(log, (Log{"r.Awake", "r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyTakesEffectAtEndOfFrame) {
    GameObject& victim = GameObject::Create("victim");
    victim.AddComponent<Recorder>(&log, "v");
    Handle<GameObject> handle(&victim);
    GameObject& killer = GameObject::Create("killer");
    auto& recorder = killer.AddComponent<Recorder>(&log, "k");
    recorder.onUpdate = [&] { Destroy(handle.Get()); };
    Step();
    // The victim still gets this frame's late hook; then it is torn down.
    EXPECT_EQ(log, (Log{"v.Awake", "v.OnEnable", "k.Awake", "k.OnEnable", "v.Start", "k.Start", "v.Update",
                        "k.Update", "v.LateUpdate", "k.LateUpdate", "v.OnDisable", "v.OnDestroy"}));
    EXPECT_FALSE(handle);
}

TEST_F(Lifecycle, DestroyingLaterComponentsDuringUpdateSkipsThem) {
    std::vector<Recorder*> recorders;
    for (int i = 0; i < 3; ++i) {
        recorders.push_back(&GameObject::Create("o").AddComponent<Recorder>(&log, std::to_string(i)));
    }
    Step();
    log.clear();
    // Sets the physics clock for the measured frame: 0.0167 + 0.01 s uses up one step and leaves
    // about 0.0067 s, so adding 0.005 s stays under 0.02 s and logs no FixedUpdate.
    Runtime().StepFrames(1, 0.01f);
    log.clear();
    // Recorder 1 is gone before the walk reaches it, so it gets neither Update nor LateUpdate. The
    // new component wakes at once, but its Start and frame hooks do not come in this frame.
    recorders[0]->onUpdate = [&] {
        DestroyImmediate(&recorders[1]->GetGameObject());
        GameObject::Create("new").AddComponent<Recorder>(&log, "n");
    };
    Runtime().StepFrames(1, 0.005f);
    EXPECT_EQ(log, (Log{"0.Update", "1.OnDisable", "1.OnDestroy", "n.Awake", "n.OnEnable", "2.Update",
                        "0.LateUpdate", "2.LateUpdate"}));
}

TEST_F(Lifecycle, DestroyHooksMayAddChildrenAndComponentsToTheDyingObject) {
    // Spawns debris beside itself and a helper on its own object as it goes.
    struct Spawner : Component {
        std::vector<std::string>* log = nullptr;
        explicit Spawner(std::vector<std::string>* into) : log(into) {}
        void OnDestroy() override {
            // The lookup by name relies on parent still being findable while its child is torn
            // down.
            GameObject& parent = *GameObject::Find("parent");
            GameObject::Create("debris", parent.GetTransform()).AddComponent<Recorder>(log, "d");
            parent.AddComponent<Recorder>(log, "h");
        }
    };
    GameObject& parent = GameObject::Create("parent");
    GameObject::Create("child", parent.GetTransform()).AddComponent<Spawner>(&log);
    Handle<GameObject> handle(&parent);
    Destroy(&parent);
    Step();
    EXPECT_FALSE(handle);
    // The debris woke, so it goes down with the object through its own hooks; the helper never woke.
    EXPECT_EQ(std::count(log.begin(), log.end(), "d.OnDestroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "h.Awake"), 0);
}

TEST_F(Lifecycle, DelayedDestroyWaitsGameSeconds) {
    GameObject& object = GameObject::Create("a");
    Handle<GameObject> handle(&object);
    Destroy(&object, 0.5f);
    // Half a second is 30 frames of 1/60 s. Checking after 29 and 31 leaves a frame on either side
    // for rounding in the summed time.
    Runtime().StepFrames(29, FRAME);
    EXPECT_TRUE(handle);
    Runtime().StepFrames(2, FRAME);
    EXPECT_FALSE(handle);
}

TEST_F(Lifecycle, DestroyingComponentKeepsObject) {
    GameObject& object = GameObject::Create("a");
    auto& recorder = object.AddComponent<Recorder>(&log);
    Destroy(&recorder);
    EXPECT_EQ(object.GetComponent<Recorder>(), &recorder);
    Step();
    EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(GameObject::Find("a"), &object);
}

TEST_F(Lifecycle, CloneRunsCreatedHooksBeforeReturningAndRemapsReferences) {
    struct Pointer : Cloneable<Pointer, Component> {
        Handle<GameObject> target;
        // The map leads from originals to their copies; without this call the cloned component
        // would still point at the template's inner.
        void RemapReferences(const CloneMap& map) override { target.Remap(map); }
    };
    // Components under a template stay asleep, which keeps the log empty until a copy is made.
    auto prefab = GameObject::CreateTemplate("prefab");
    prefab->AddComponent<Recorder>(&log);
    GameObject& inner = GameObject::Create("inner", prefab->GetTransform());
    inner.GetTransform().SetLocalPosition({0, 2, 0});
    prefab->AddComponent<Pointer>().target = &inner;
    EXPECT_TRUE(log.empty());

    GameObject& clone = GameObject::Instantiate(*prefab, {5, 0, 0}, QUATERNION_IDENTITY);
    EXPECT_EQ(log, (Log{"r.Awake", "r.OnEnable"}));
    GameObject* cloneInner = clone.GetComponent<Pointer>()->target.Get();
    ASSERT_NE(cloneInner, nullptr);
    EXPECT_NE(cloneInner, &inner);
    EXPECT_EQ(cloneInner->GetTransform().Parent(), &clone.GetTransform());
    // The copy of inner keeps its local (0, 2, 0) under a root placed at (5, 0, 0), which gives
    // the world position (5, 2, 0).
    EXPECT_FLOAT_EQ(cloneInner->GetTransform().Position().x, 5.f);
    EXPECT_FLOAT_EQ(cloneInner->GetTransform().Position().y, 2.f);

    // Given a component, Instantiate copies the whole object and returns the matching component of
    // the copy.
    auto& pointerClone = GameObject::Instantiate(*prefab->GetComponent<Pointer>());
    EXPECT_EQ(pointerClone.target->GetTransform().Parent(), &pointerClone.GetTransform());
}

TEST_F(Lifecycle, ApplicationPauseReachesLiveComponents) {
    GameObject::Create("a").AddComponent<Recorder>(&log);
    GameObject& sleeping = GameObject::Create("b");
    sleeping.AddComponent<Recorder>(&log, "s");
    sleeping.SetActive(false);
    log.clear();
    Runtime().SendApplicationPause(true);
    Runtime().SendApplicationPause(false);
    EXPECT_EQ(log, (Log{"r.Pause", "r.Resume"}));
}

TEST_F(Lifecycle, FindObjectsByTypeSkipsInactiveUnlessAsked) {
    GameObject::Create("a").AddComponent<Recorder>(&log);
    GameObject& hidden = GameObject::Create("b");
    hidden.AddComponent<Recorder>(&log);
    hidden.SetActive(false);
    EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(GameObject::FindObjectsOfType<Recorder>(true).size(), 2u);
}

TEST_F(Lifecycle, ThrowingHookFailsOnlyThatCallAndIsLogged) {
    struct Faulty : Component {
        void Update() override { throw std::runtime_error("no floor"); }
    };
    LogCapture capture;
    // Created first so that its throw comes before the recorder's Update in the same frame.
    GameObject::Create("faulty").AddComponent<Faulty>();
    GameObject::Create("fine").AddComponent<Recorder>(&log);
    log.clear();
    Step(2);
    EXPECT_EQ(std::count(log.begin(), log.end(), "r.Update"), 2);
    // One error per frame: a throw does not disable the component, so it is called and fails
    // again.
    EXPECT_EQ(capture.Count(LogLevel::Error), 2);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Update failed: no floor"));
}

TEST_F(Lifecycle, AFrameWalksTheLiveComponentsInOrderWhateverAnUpdateSwitchesOnOrOff) {
    // Past two words of the walk's record of live components, most of them on inactive objects.
    std::vector<Recorder*> recorders;
    for (int i = 0; i < 130; ++i)
        recorders.push_back(&GameObject::Create("o").AddComponent<Recorder>(&log, std::to_string(i)));
    Step();
    for (int i = 0; i < 130; ++i)
        if (i % 10 != 0) recorders[i]->GetGameObject().SetActive(false);
    recorders[0]->onUpdate = [&] {
        // Both objects lie ahead of the walk. Number 105 had its Start in the first step, so it
        // gets Update in this same frame, while 70 is passed over.
        recorders[105]->GetGameObject().SetActive(true);
        recorders[70]->GetGameObject().SetActive(false);
    };
    log.clear();
    Runtime().StepFrames(1, 0.005f);
    Log updates;
    // The leading dot matters: this frame also passes the 0.02 s mark, and "FixedUpdate" and
    // "LateUpdate" end in "Update" but not in ".Update".
    std::copy_if(log.begin(), log.end(), std::back_inserter(updates),
                 [](const std::string& entry) { return entry.ends_with(".Update"); });
    EXPECT_EQ(updates,
              (Log{"0.Update", "10.Update", "20.Update", "30.Update", "40.Update", "50.Update", "60.Update",
                   "80.Update", "90.Update", "100.Update", "105.Update", "110.Update", "120.Update"}));
}
