// Surviving singletons: the first instance wins across scenes, duplicates remove only themselves.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "support/Recorder.h"
#include "support/RuntimeFixture.h"
#include "toolkit/behaviour/HXSingletonComponent.h"

using namespace Engine;

namespace {

// Counts only the startups that pass CheckInstance, so a duplicate, which gets false and returns
// early, leaves its count at 0. The tests create managers directly or through the scene builders
// below and compare Inst before and after frames are stepped, because destruction is deferred.
struct TestManager : HXSingletonComponent<TestManager> {
    int startups = 0;
    void Awake() override {
        if (!CheckInstance()) return;
        ++startups;
    }
};

// Scene builders are plain functions that receive only the scene, so the log reaches them through
// this pointer. SetUp must aim it at the fixture's log before a scene is loaded.
std::vector<std::string>* g_log = nullptr;

void BuildFirst(Scene&) {
    GameObject::Create("FirstManager").AddComponent<TestManager>();
}

// The order matters: the manager comes first, so it wakes and moves away while Peer is still
// waiting for its turn.
void BuildSecond(Scene&) {
    GameObject::Create("SecondManager").AddComponent<TestManager>();
    GameObject::Create("Peer").AddComponent<Recorder>(g_log, "peer");
}

}  // namespace

class SurvivingSingleton : public RuntimeFixture {
  protected:
    void SetUp() override {
        g_log = &log;
        SceneManager::RegisterBuilder("SingletonFirst", BuildFirst);
        SceneManager::RegisterBuilder("SingletonSecond", BuildSecond);
    }
};

TEST_F(SurvivingSingleton, DuplicateInLaterSceneDestroysOnlyItsComponent) {
    Runtime().Scenes().LoadSceneNow("SingletonFirst");
    TestManager* first = TestManager::Inst();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetGameObject().Name(), "FirstManager");

    Runtime().Scenes().LoadScene("SingletonSecond");
    // Two frames let the requested load and the removal of the duplicate finish before the checks.
    Step(2);
    EXPECT_EQ(TestManager::Inst(), first);
    EXPECT_EQ(first->startups, 1);
    EXPECT_EQ(first->GetGameObject().GetScene()->Name(), SceneManager::SURVIVOR_SCENE);
    // The duplicate's object stays in the scene; only the component on it is gone.
    GameObject* second = GameObject::Find("SecondManager");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->GetComponent<TestManager>(), nullptr);
    EXPECT_EQ(GameObject::FindObjectsOfType<TestManager>().size(), 1u);
}

TEST_F(SurvivingSingleton, EveryObjectOfTheSceneWakesBesideTheMovedManager) {
    Runtime().Scenes().LoadSceneNow("SingletonSecond");
    ASSERT_NE(TestManager::Inst(), nullptr);
    // The exact list shows that Peer is neither skipped nor woken twice when the manager leaves
    // the scene.
    EXPECT_EQ(log, (std::vector<std::string>{"peer.Awake", "peer.OnEnable"}));
}

TEST_F(SurvivingSingleton, OnlyTheLiveInstanceClearsInstWhenDestroyed) {
    auto& first = GameObject::Create("a").AddComponent<TestManager>();
    GameObject& duplicate = GameObject::Create("b");
    duplicate.AddComponent<TestManager>();
    // The duplicate is really destroyed in this frame, and its end must not clear Inst, which
    // belongs to the first.
    Step();
    EXPECT_EQ(TestManager::Inst(), &first);
    EXPECT_EQ(duplicate.GetComponent<TestManager>(), nullptr);

    Destroy(&first);
    EXPECT_EQ(TestManager::Inst(), &first) << "destruction waits for the end of the frame";
    Step();
    EXPECT_EQ(TestManager::Inst(), nullptr);
}

TEST_F(SurvivingSingleton, ReplacementTakesOverWhileTheFirstIsBeingDestroyed) {
    auto& first = GameObject::Create("a").AddComponent<TestManager>();
    Destroy(&first);
    // The first still exists here but is already marked for destruction, so the newcomer is
    // accepted at once. When the first goes in the next step, it must leave Inst alone, since Inst
    // no longer points to it.
    auto& next = GameObject::Create("b").AddComponent<TestManager>();
    EXPECT_EQ(TestManager::Inst(), &next);
    Step();
    EXPECT_EQ(TestManager::Inst(), &next);
    EXPECT_EQ(next.startups, 1);
}

TEST_F(SurvivingSingleton, CheckInstWaitsForTheInstance) {
    bool ready = false;
    // The flag is passed as a parameter, not captured. Captures live in the lambda object, a
    // temporary that is gone while the routine is still suspended; parameters are copied into the
    // coroutine's own frame.
    StartRoutine([](bool* done) -> Routine {
        co_await TestManager::CheckInst();
        *done = true;
    }(&ready));
    Step(3);
    EXPECT_FALSE(ready);
    GameObject::Create("m").AddComponent<TestManager>();
    Step();
    EXPECT_TRUE(ready);
}
