// Scene changes behind fades: dropped requests, forced reloads, both fade layers, the launch watchdog.
#include "shell/loading/LoadingManager.h"

#include <gtest/gtest.h>

#include <any>
#include <map>

#include "platform/animation/Animator.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/ScriptedAnalyticsAgent.h"
#include "shell/common/CommonScene.h"
#include "support/RuntimeFixture.h"

namespace {

using HXUL::Manager::LoadingManager;

// Carries no code of its own. Both scene builders create one, so a test can find a component of
// the current scene to start routines on.
class Starter : public Engine::Component {};

// Runs the real Common scene beside small test scenes. Begin and End drive the two halves of a
// change by hand, and the layers, names, events and build counts show what the manager made of
// them.
class LoadingManagerTest : public RuntimeFixture {
  protected:
    LoadingManagerTest() {
        Engine::SceneManager::RegisterBuilder("Common", CommonScene::Build);
        for (const char* name : {"SceneA", "SceneB"}) {
            Engine::SceneManager::RegisterBuilder(name, [this](Engine::Scene& scene) {
                ++builds[scene.Name()];
                Engine::GameObject::Create("Starter").AddComponent<Starter>();
            });
        }
        Engine::SceneManager::Get().LoadSceneNow("SceneA");
        // Common is added to SceneA rather than replacing it, so SceneA stays the active scene. It
        // must be built before Inst is called, because Inst throws while there is no manager.
        Engine::SceneManager::Get().LoadSceneNow("Common", Engine::LoadSceneMode::Additive);
        // Forgets the build of SceneA made during setup, so the counts cover just the changes that
        // a test asks for.
        builds.clear();
        manager = LoadingManager::Inst();
        Step();
    }

    // Started from a component of the current scene, as game code does.
    void Begin(const std::string& name, float fadeTime = 0.5f, bool isForce = false,
               std::optional<HXUL::Utils::Hashtable> param = std::nullopt) {
        // A dropped request ends inside this call, so its effect can be checked without stepping a
        // frame.
        Engine::GameObject::FindObjectOfType<Starter>()->StartRoutine(
            manager->BeginChangeScene(name, std::move(param), fadeTime, isForce));
    }
    // Runs on the manager, which outlives the change of scenes, whereas the Starter that began the
    // change goes away with its scene.
    void End(float fadeTime = 0.5f) { manager->StartRoutine(manager->EndChangeScene(fadeTime)); }
    static std::string Active() { return Engine::SceneManager::Get().ActiveScene().Name(); }
    static Engine::GameObject& Layer(const char* name) {
        // Goes through the parent's transform so that a hidden layer is found as well; many checks
        // ask about layers that are switched off.
        return Engine::GameObject::Find("LoadingManager")->GetTransform().Find(name)->GetGameObject();
    }
    // Frames stepped until the active scene is the named one.
    int FramesUntilActive(const std::string& name) {
        // The frame in which the scene becomes active is counted too, so the smallest result is 1.
        // After 600 frames without the scene the result is -1, which the callers' checks for a
        // positive count turn into a failure.
        for (int frames = 1; frames <= 600; ++frames) {
            Step();
            if (Active() == name) return frames;
        }
        return -1;
    }
    static int Events(const std::string& name) {
        int count = 0;
        for (const auto& event : Engine::DeviceServices::Get().As<Engine::ScriptedAnalyticsAgent>()->events) {
            // Adds 1 for a match and 0 otherwise. An event of the right name that carries
            // parameters does not count.
            count += event.name == name && event.parameters.empty();
        }
        return count;
    }

    std::map<std::string, int> builds;
    LoadingManager* manager = nullptr;
    Engine::LogCapture captured;
};

TEST_F(LoadingManagerTest, PlainChangeFadesInLoadsAndKeepsTheCoverUpUntilTheFadeOut) {
    EXPECT_EQ(manager->CurrentName(), "Title");
    Begin("SceneB", 0.5f);
    EXPECT_TRUE(manager->IsLoading());
    EXPECT_TRUE(Layer("Fade").ActiveSelf());
    EXPECT_TRUE(Layer("Loading").ActiveSelf());
    EXPECT_FALSE(Layer("FadeLogo").ActiveSelf());
    // One frame, then half a second, then the load at the end of that frame.
    const int frames = FramesUntilActive("SceneB");
    // One frame plus 30 frames of fading makes 31; the extra one allows for rounding when frame
    // times are summed.
    EXPECT_GE(frames, 31);
    EXPECT_LE(frames, 32);
    EXPECT_FLOAT_EQ(Layer("Fade").GetComponent<Engine::Animator>()->Speed(), 1.f);
    EXPECT_EQ(manager->CurrentName(), "SceneB");
    EXPECT_EQ(manager->PreviousName(), "Title");
    // Loading the scene does not end the change. Until EndChangeScene is called the manager stays
    // busy and the cover stays up, however many frames pass.
    Step(10);
    EXPECT_TRUE(manager->IsLoading());
    EXPECT_TRUE(Layer("Fade").ActiveSelf());

    End(0.5f);
    EXPECT_FALSE(Layer("Loading").ActiveSelf());
    Step(30);
    EXPECT_TRUE(manager->IsLoading());
    Step(2);
    EXPECT_FALSE(manager->IsLoading());
    EXPECT_FALSE(Layer("Fade").ActiveSelf());
}

TEST_F(LoadingManagerTest, ZeroFadeTimeWaitsOneFrameAndLeavesTheAnimatorSpeed) {
    // A value set beforehand shows whether the manager touches the animator: with a fade time of
    // zero it must still be 3 after the change.
    Layer("Fade").GetComponent<Engine::Animator>()->SetSpeed(3.f);
    Begin("SceneB", 0.f);
    EXPECT_EQ(FramesUntilActive("SceneB"), 1);
    EXPECT_FLOAT_EQ(Layer("Fade").GetComponent<Engine::Animator>()->Speed(), 3.f);
    End(0.f);
    Step(2);
    EXPECT_FALSE(manager->IsLoading());
}

TEST_F(LoadingManagerTest, ChangesDuringAChangeOrToTheActiveSceneAreDroppedUnlessForced) {
    Begin("SceneA");
    EXPECT_FALSE(manager->IsLoading());
    Begin("SceneB");
    // Force does not break into a running change; the request is dropped and the change to SceneB
    // goes on.
    Begin("SceneA", 0.5f, true);
    ASSERT_GT(FramesUntilActive("SceneB"), 0);
    // The cover is still up: a further change waits for nothing and is dropped.
    Begin("SceneA", 0.5f, true);
    Step(60);
    EXPECT_EQ(Active(), "SceneB");
    End(0.f);
    Step(2);

    // With no change running, force allows the active scene to be loaded again, which the first
    // request of this test could not do without it.
    Begin("SceneB", 0.5f, true);
    Step(40);
    // One build comes from the plain change and one from the forced reload. SceneA stays at zero
    // because its requests were dropped.
    EXPECT_EQ(builds["SceneB"], 2);
    EXPECT_EQ(builds["SceneA"], 0);
}

TEST_F(LoadingManagerTest, ParametersAreReplacedAtEachAcceptedChange) {
    Begin("SceneB", 0.f, false, HXUL::Utils::Hashtable{{"stage", 3}});
    Step(2);
    EXPECT_EQ(std::any_cast<int>(manager->GetSceneParam().at("stage")), 3);
    End(0.f);
    Step(2);
    // A change without parameters empties the table, so a scene cannot read values meant for the
    // one before it.
    Begin("SceneA", 0.f);
    Step(2);
    EXPECT_TRUE(manager->GetSceneParam().empty());
}

TEST_F(LoadingManagerTest, QuickLaunchUsesTheLogoAndFadesOutInOneFramePlusASecond) {
    manager->IsAppLaunch = true;
    Begin("SceneB", 0.5f);
    EXPECT_TRUE(Layer("FadeLogo").ActiveSelf());
    EXPECT_FALSE(Layer("Fade").ActiveSelf());
    EXPECT_FALSE(Layer("Loading").ActiveSelf());
    ASSERT_GT(FramesUntilActive("SceneB"), 0);
    End(0.5f);
    // The flag falls as soon as the fade-out starts, before a frame is stepped, so later changes
    // use the plain cover.
    EXPECT_FALSE(manager->IsAppLaunch);
    // The launch fade-out ignores the 0.5 s passed in: one frame plus 60 makes about 61, so it is
    // still running after 58 frames and over after 62.
    Step(58);
    EXPECT_TRUE(manager->IsLoading());
    Step(4);
    EXPECT_FALSE(manager->IsLoading());
    EXPECT_FALSE(Layer("FadeLogo").ActiveSelf());
    EXPECT_EQ(Events("app_launch_start_loading"), 1);
    EXPECT_EQ(Events("app_launch_end_loading_no_loading_icon"), 1);
    EXPECT_EQ(Events("app_launch_show_loading_icon"), 0);
}

TEST_F(LoadingManagerTest, SlowLaunchShowsTheIconAtFiveSecondsOnce) {
    manager->IsAppLaunch = true;
    Begin("SceneB", 0.5f);
    // Five seconds are 300 frames, so the icon must still be hidden at 295 and be there at 305.
    Step(295);
    EXPECT_FALSE(Layer("Loading").ActiveSelf());
    Step(10);
    EXPECT_TRUE(Layer("Loading").ActiveSelf());
    // Another second behind the icon, to show that its event is sent once and not again in later
    // frames.
    Step(60);
    End(0.5f);
    Step(70);
    EXPECT_EQ(Events("app_launch_show_loading_icon"), 1);
    EXPECT_EQ(Events("app_launch_end_loading_show_loading_icon"), 1);
    EXPECT_EQ(Events("app_launch_end_loading_no_loading_icon"), 0);
    EXPECT_FALSE(Layer("Loading").ActiveSelf());
}

TEST_F(LoadingManagerTest, UnknownSceneLeavesTheCoverUp) {
    Begin("Nowhere", 0.f);
    Step(5);
    EXPECT_TRUE(captured.Contains(Engine::LogLevel::Error, "no scene named 'Nowhere'"));
    // No scene came up that could call EndChangeScene, so the manager stays busy and would drop
    // further requests.
    EXPECT_TRUE(manager->IsLoading());
    EXPECT_TRUE(Layer("Fade").ActiveSelf());
}

// Builds no Common scene, so there is no loading manager to find.
class NoLoadingManagerTest : public RuntimeFixture {};

TEST_F(NoLoadingManagerTest, InstFailsWithItsMessage) {
    // The exception is caught by hand because the message is checked as well as the type; FAIL
    // covers the case that nothing is thrown.
    try {
        LoadingManager::Inst();
        FAIL() << "no error";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "HXLoadingManager is not exists!!");
    }
}

}  // namespace
