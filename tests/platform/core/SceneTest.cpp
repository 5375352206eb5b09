// Scenes built by code: single and additive loads, survivors, deferred created hooks.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "support/Recorder.h"
#include "support/RuntimeFixture.h"

using namespace Engine;
using Log = std::vector<std::string>;

namespace {

// Registers scenes as builder functions, loads and unloads them, and checks which objects survive
// and in what order their hooks log. A load runs the builder first and wakes the created objects
// afterwards. LoadSceneNow does this within the call, while LoadScene queues it for a step. The
// builders are plain functions with no fixture to reach, so their components write to this one
// shared log, which has to be cleared before each test.
Log g_log;

// Looks for an object the builder creates after this one, so the peer is found only if Awake waits
// for the whole scene.
struct Finder : Component {
    bool sawPeer = false;
    void Awake() override { sawPeer = GameObject::Find("peer") != nullptr; }
};

void BuildLevel(Scene&) {
    GameObject::Create("finder").AddComponent<Finder>();
    GameObject::Create("peer").AddComponent<Recorder>(&g_log, "level");
}

void BuildMenu(Scene&) {
    GameObject::Create("menu").AddComponent<Recorder>(&g_log, "menu");
}

}  // namespace

class Scenes : public RuntimeFixture {
  protected:
    // Builders registered here belong to the running runtime, and the log is shared by the whole
    // file, so both are set up again for each test.
    void SetUp() override {
        g_log.clear();
        SceneManager::RegisterBuilder("TestLevel", BuildLevel);
        SceneManager::RegisterBuilder("TestMenu", BuildMenu);
    }
    SceneManager& Manager() { return Runtime().Scenes(); }
};

TEST_F(Scenes, CreatedHooksWaitUntilTheSceneIsBuilt) {
    Manager().LoadSceneNow("TestLevel");
    EXPECT_TRUE(GameObject::Find("finder")->GetComponent<Finder>()->sawPeer);
    EXPECT_EQ(Manager().ActiveScene().Name(), "TestLevel");
}

TEST_F(Scenes, SingleLoadUnloadsOthersButKeepsSurvivors) {
    Manager().LoadSceneNow("TestLevel");
    GameObject& keeper = GameObject::Create("keeper");
    keeper.AddComponent<Recorder>(&g_log, "keeper");
    DontDestroyOnLoad(keeper);
    g_log.clear();

    SceneLoad load = Manager().LoadScene("TestMenu");
    // A queued load leaves the old scene alone until the next step.
    EXPECT_FALSE(load.IsDone());
    EXPECT_NE(GameObject::Find("peer"), nullptr);
    Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(GameObject::Find("peer"), nullptr);
    EXPECT_NE(GameObject::Find("keeper"), nullptr);
    EXPECT_EQ(Manager().ActiveScene().Name(), "TestMenu");
    // The old scene's objects are torn down before the new scene's wake.
    const auto destroyed = std::find(g_log.begin(), g_log.end(), "level.OnDestroy");
    const auto woke = std::find(g_log.begin(), g_log.end(), "menu.Awake");
    EXPECT_LT(destroyed, woke);
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "keeper.OnDestroy"), 0);
}

TEST_F(Scenes, AdditiveLoadKeepsActiveScene) {
    Manager().LoadSceneNow("TestLevel");
    Manager().LoadSceneNow("TestMenu", LoadSceneMode::Additive);
    EXPECT_EQ(Manager().ActiveScene().Name(), "TestLevel");
    EXPECT_NE(GameObject::Find("peer"), nullptr);
    EXPECT_NE(GameObject::Find("menu"), nullptr);
    Manager().UnloadScene("TestMenu");
    EXPECT_EQ(GameObject::Find("menu"), nullptr);
}

TEST_F(Scenes, ReloadingActiveSceneBuildsItAfresh) {
    Manager().LoadSceneNow("TestMenu");
    GameObject* first = GameObject::Find("menu");
    // A handle tells the old object from the new one even if the new one were given the same
    // address.
    Handle<GameObject> handle(first);
    Manager().LoadScene(Manager().ActiveScene().Name());
    Step();
    EXPECT_FALSE(handle);
    EXPECT_NE(GameObject::Find("menu"), nullptr);
}

TEST_F(Scenes, UnknownSceneIsAnError) {
    EXPECT_THROW(Manager().LoadScene("Nowhere"), std::invalid_argument);
}

TEST_F(Scenes, RoutineAwaitsSceneLoad) {
    struct Loader : Component {
        bool loaded = false;
        Routine Load() {
            // The body runs to this wait inside StartRoutine, so the load is queued before the
            // first step; the steps then build the scene and resume the routine.
            co_await SceneManager::Get().LoadScene("TestLevel", LoadSceneMode::Additive).Wait();
            loaded = true;
        }
    };
    GameObject& object = GameObject::Create("loader");
    DontDestroyOnLoad(object);
    auto& loader = object.AddComponent<Loader>();
    loader.StartRoutine(loader.Load());
    Step(2);
    EXPECT_TRUE(loader.loaded);
}

namespace {

// Moves its own object to the survivors when created, as the long-lived managers do.
struct Keeper : Component {
    std::vector<std::string>* log = nullptr;
    explicit Keeper(std::vector<std::string>* into) : log(into) {}
    void Awake() override {
        // Moves the root out of the scene while that scene is still waking its roots.
        DontDestroyOnLoad(GetGameObject());
        log->push_back("keeper.Awake done");
    }
    void OnEnable() override { log->push_back("keeper.OnEnable"); }
};

// The keeper comes first, so its move happens while peer is still waiting to wake. If the removal
// threw the walk off, peer could be skipped.
void BuildWithKeeper(Scene&) {
    GameObject::Create("keeper").AddComponent<Keeper>(&g_log);
    GameObject::Create("peer").AddComponent<Recorder>(&g_log, "peer");
}

}  // namespace

TEST_F(Scenes, RootMovedToSurvivorsWhileWakingLeavesTheOthersToWake) {
    SceneManager::RegisterBuilder("TestKeeper", BuildWithKeeper);
    Manager().LoadSceneNow("TestKeeper");
    EXPECT_EQ(g_log, (Log{"keeper.Awake done", "keeper.OnEnable", "peer.Awake", "peer.OnEnable"}));
    EXPECT_EQ(GameObject::Find("keeper")->GetScene()->Name(), SceneManager::SURVIVOR_SCENE);
}

namespace {

// Leaves litter behind as its scene goes, in whichever scene is active then.
struct Litterer : Component {
    void OnDestroy() override {
        g_log.push_back("litter in " + SceneManager::Get().ActiveScene().Name());
        // The litter lands in the active scene, itself on its way out, and wakes at once, so it
        // has to be destroyed with that scene through its own hooks.
        GameObject::Create("litter").AddComponent<Recorder>(&g_log, "litter");
    }
};

void BuildLittered(Scene&) {
    GameObject::Create("litterer").AddComponent<Litterer>();
}

}  // namespace

TEST_F(Scenes, DestroyHooksOfLeavingScenesFindAnActiveSceneAndTheirLitterGoesToo) {
    SceneManager::RegisterBuilder("TestLittered", BuildLittered);
    struct Case {
        const char* name;
        bool additive;
        const char* litteredIn;
    };
    // An additive load leaves TestMenu active, so the litterer finds TestMenu when TestLevel
    // replaces both. A single load makes TestLittered active, and it still is while its objects
    // are destroyed.
    const Case cases[] = {{"beside the active scene", true, "TestMenu"},
                          {"as the active scene", false, "TestLittered"}};
    for (const Case& c : cases) {
        g_log.clear();
        // As a single load, this also clears the TestLevel left by the case before.
        Manager().LoadSceneNow("TestMenu");
        Manager().LoadSceneNow("TestLittered", c.additive ? LoadSceneMode::Additive : LoadSceneMode::Single);
        Manager().LoadSceneNow("TestLevel");
        EXPECT_EQ(std::count(g_log.begin(), g_log.end(), std::string("litter in ") + c.litteredIn), 1)
            << c.name;
        EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "litter.OnDestroy"), 1) << c.name;
        EXPECT_EQ(GameObject::Find("litter"), nullptr) << c.name;
        EXPECT_EQ(Manager().ActiveScene().Name(), "TestLevel") << c.name;
    }
}

TEST_F(Scenes, SingleLoadNowDuringAFrameIsRefusedButAdditiveIsFine) {
    Manager().LoadSceneNow("TestMenu");
    auto& recorder = GameObject::Create("loader").AddComponent<Recorder>(&g_log, "loader");
    bool refused = false;
    bool tried = false;
    recorder.onUpdate = [&] {
        // Lets only the first update try the loads.
        if (std::exchange(tried, true)) return;
        try {
            // A single load would destroy objects whose frame is still running, this recorder's
            // own among them.
            Manager().LoadSceneNow("TestLevel");
        } catch (const std::logic_error&) {
            refused = true;
        }
        Manager().LoadSceneNow("TestLevel", LoadSceneMode::Additive);
    };
    Step();
    EXPECT_TRUE(refused);
    // The refused load must not have unloaded anything before it threw.
    EXPECT_NE(GameObject::Find("menu"), nullptr);
    EXPECT_NE(GameObject::Find("peer"), nullptr);
}
