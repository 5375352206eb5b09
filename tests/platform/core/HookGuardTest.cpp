// Every hook kind that throws fails that call only: logged with its type and hook, the frame goes on.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/RuntimeService.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "support/Recorder.h"
#include "support/RuntimeFixture.h"

using namespace Engine;

namespace {

// Throws from the one hook it is told.
class Thrower : public Component {
  public:
    explicit Thrower(std::string hook) : _hook(std::move(hook)) {}
    // Minus one cannot be a frame time, so it shows that Update never ran.
    float deltaSeenInUpdate = -1.f;

  protected:
    void Awake() override { Fail("Awake"); }
    void OnEnable() override { Fail("OnEnable"); }
    void OnDisable() override { Fail("OnDisable"); }
    void Start() override { Fail("Start"); }
    void Update() override {
        // The time is stored before the possible throw, so it is known even when Update is the
        // hook that fails.
        deltaSeenInUpdate = Time::DeltaTime();
        Fail("Update");
    }
    void LateUpdate() override { Fail("LateUpdate"); }
    void FixedUpdate() override { Fail("FixedUpdate"); }
    void OnDestroy() override { Fail("OnDestroy"); }
    void OnApplicationPause(bool) override { Fail("OnApplicationPause"); }
    void OnApplicationQuit() override { Fail("OnApplicationQuit"); }
    void OnTriggerEnter(Collider&) override { Fail("OnTriggerEnter"); }
    void OnTriggerStay(Collider&) override { Fail("OnTriggerStay"); }
    void OnTriggerExit(Collider&) override { Fail("OnTriggerExit"); }
    void OnCollisionEnter(const Collision&) override { Fail("OnCollisionEnter"); }
    void OnAnimationEvent(const std::string&) override { Fail("OnAnimationEvent"); }

  private:
    // Every hook passes its own name here, and just the one that matches the name given at
    // construction throws.
    void Fail(const char* hook) const {
        if (_hook == hook) throw std::runtime_error("boom");
    }
    std::string _hook;
};

class ThrowingService : public RuntimeService {
  public:
    // The engine makes the service from its type alone, so the test picks the failing hook through
    // a static.
    static inline std::string hook;
    void ReadInput() override { Fail("ReadInput"); }
    void PhysicsStep(float) override { Fail("PhysicsStep"); }
    void Animate(float) override { Fail("Animate"); }
    void Draw() override { Fail("Draw"); }

  private:
    static void Fail(const char* name) {
        if (hook == name) throw std::logic_error("boom");
    }
};

}  // namespace

// Two tests go through the hooks of components and of services. For each hook, one object or
// service is told to throw, frames are run, and the log must name the type and hook while a
// Recorder on another object shows that the frame reached its late update.
class HookGuardTest : public RuntimeFixture {};

TEST_F(HookGuardTest, EveryComponentHookThatThrowsIsLoggedAndTheGameGoesOn) {
    using Poke = std::function<void(Engine::Runtime&, GameObject&, Thrower&)>;
    // These hooks are reached by adding the component or by stepping frames, so they need no push
    // from the test.
    const auto none = [](Engine::Runtime&, GameObject&, Thrower&) {};
    struct Case {
        const char* hook;
        Poke poke;
    };
    const Case cases[] = {
        {"Awake", none},
        {"OnEnable", none},
        {"OnDisable", [](Engine::Runtime&, GameObject&, Thrower& t) { t.SetEnabled(false); }},
        {"Start", none},
        {"Update", none},
        {"LateUpdate", none},
        {"FixedUpdate", none},
        {"OnDestroy", [](Engine::Runtime&, GameObject& o, Thrower&) { Destroy(&o); }},
        {"OnApplicationPause",
         [](Engine::Runtime& r, GameObject&, Thrower&) { r.SendApplicationPause(true); }},
        {"OnApplicationQuit", [](Engine::Runtime& r, GameObject&, Thrower&) { r.SendApplicationQuit(); }},
        {"OnTriggerEnter", [](Engine::Runtime&, GameObject& o,
                              Thrower& t) { t.SendTriggerEnter(*o.GetComponent<Collider>()); }},
        {"OnTriggerStay",
         [](Engine::Runtime&, GameObject& o, Thrower& t) { t.SendTriggerStay(*o.GetComponent<Collider>()); }},
        {"OnTriggerExit",
         [](Engine::Runtime&, GameObject& o, Thrower& t) { t.SendTriggerExit(*o.GetComponent<Collider>()); }},
        {"OnCollisionEnter",
         [](Engine::Runtime&, GameObject&, Thrower& t) { t.SendCollisionEnter(Collision{}); }},
        {"OnAnimationEvent", [](Engine::Runtime&, GameObject&, Thrower& t) { t.SendAnimationEvent("step"); }},
    };
    // This bystander stays for all cases; its log tells whether a failing neighbour cut the frame
    // short.
    GameObject::Create("fine").AddComponent<Recorder>(&log);
    for (const Case& c : cases) {
        // The capture starts before the component is added, because Awake and OnEnable can already
        // throw inside AddComponent.
        LogCapture capture;
        GameObject& object = GameObject::Create(c.hook);
        // The trigger hooks take a collider as argument, and the object's own one serves.
        object.AddComponent<BoxCollider>();
        Thrower* thrower = nullptr;
        ASSERT_NO_THROW(thrower = &object.AddComponent<Thrower>(c.hook)) << c.hook;
        // A handle can still be asked after the object is destroyed, which a plain pointer could
        // not.
        Handle<GameObject> handle(&object);
        ASSERT_NO_THROW({
            c.poke(Runtime(), object, *thrower);
            Runtime().StepFrames(2, 0.02f);
        }) << c.hook;
        EXPECT_TRUE(capture.Contains(LogLevel::Error, std::string("Thrower.") + c.hook + " failed: boom"))
            << c.hook;
        // Clearing the log first makes the count below cover one frame only, the one after the
        // failure.
        log.clear();
        Step();
        EXPECT_EQ(std::count(log.begin(), log.end(), "r.LateUpdate"), 1) << c.hook;
        // In this case the object and its thrower are already destroyed, so the thrower pointer
        // must not be used in this branch.
        if (std::string(c.hook) == "OnDestroy") {
            EXPECT_FALSE(handle) << "a throwing destroy hook leaves its object alive";
        } else {
            // Frame hooks keep running after a failure; the clock is back to frame time after a physics step.
            if (thrower->Enabled()) {
                // The last step ran at the normal frame time and the ones before at 0.02, so a
                // match shows that Update ran again in that step.
                EXPECT_FLOAT_EQ(thrower->deltaSeenInUpdate, FRAME) << c.hook;
            }
            // A thrower left in the scene would go on failing in the frames of the later cases.
            DestroyImmediate(&object);
        }
    }
}

TEST_F(HookGuardTest, EveryServiceHookThatThrowsIsLoggedAndTheFrameGoesOn) {
    auto& fine = GameObject::Create("fine").AddComponent<Recorder>(&log);
    float deltaInUpdate = -1.f;
    // The bystander notes the clock in its own Update, which shows what other components see in a
    // frame where a service has failed.
    fine.onUpdate = [&] { deltaInUpdate = Time::DeltaTime(); };
    Runtime().Service<ThrowingService>();
    for (const char* hook : {"ReadInput", "PhysicsStep", "Animate", "Draw"}) {
        LogCapture capture;
        ThrowingService::hook = hook;
        // The log is emptied for each hook, so the two late updates counted below belong to these
        // two frames.
        log.clear();
        ASSERT_NO_THROW(Runtime().StepFrames(2, 0.02f)) << hook;
        EXPECT_TRUE(
            capture.Contains(LogLevel::Error, std::string("ThrowingService.") + hook + " failed: boom"))
            << hook;
        EXPECT_EQ(std::count(log.begin(), log.end(), "r.LateUpdate"), 2) << hook;
        EXPECT_FLOAT_EQ(deltaInUpdate, 0.02f) << hook;
    }
    // The static outlives this test, so it is cleared to keep a later user of the service from
    // throwing.
    ThrowingService::hook.clear();
}
