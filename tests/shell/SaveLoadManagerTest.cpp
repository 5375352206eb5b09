// The save-queue manager: waits for its start condition, then saves the queue after each frame's steps.
#include "shell/prefs/SaveLoadManager.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/store/KeyValueStore.h"
#include "shell/prefs/GameData.h"
#include "support/RuntimeFixture.h"

namespace {

using HXUL::Manager::SaveLoadManager;

class Counter : public HXUL::Utils::GameData {
  public:
    void SetData() override { ++saves; }
    void LoadData() override {}
    int saves = 0;
};

// Updates run before the manager's late step, so what they queue is saved in the same frame.
struct Queuer : Engine::Component {
    Counter* data = nullptr;
    void Update() override {
        if (data != nullptr) data->Enqueue();
    }
};

class SaveLoadManagerTest : public RuntimeFixture {
  protected:
    SaveLoadManagerTest() { Engine::KeyValueStore::SetCurrent(&_store); }
    ~SaveLoadManagerTest() override {
        SaveLoadManager::SetStartCondition(nullptr);
        Engine::KeyValueStore::SetCurrent(nullptr);
    }

    SaveLoadManager& AddManager() {
        return Engine::GameObject::Create("SaveLoadManager").AddComponent<SaveLoadManager>();
    }

    Engine::KeyValueStore _store;
};

TEST_F(SaveLoadManagerTest, SavesTheQueueInTheFrameItWasFilled) {
    AddManager();
    Counter data;
    Engine::GameObject::Create("queuer").AddComponent<Queuer>().data = &data;
    Step();
    EXPECT_EQ(data.saves, 1);
    EXPECT_FALSE(data.IsInput());
    EXPECT_TRUE(SaveLoadManager::SaveQueue().empty());
    Step(2);
    EXPECT_EQ(data.saves, 3);
}

TEST_F(SaveLoadManagerTest, ItemsWaitUntilStartUpIsDone) {
    bool clockReady = false;
    SaveLoadManager::SetStartCondition([&] { return clockReady; });
    SaveLoadManager& manager = AddManager();
    bool waitEnded = false;
    Engine::StartRoutine([](bool* ended) -> Engine::Routine {
        co_await SaveLoadManager::InitWaitAsync();
        *ended = true;
    }(&waitEnded));
    Counter data;
    data.Enqueue();
    Step(3);
    EXPECT_FALSE(manager.Initialized());
    EXPECT_FALSE(waitEnded);
    EXPECT_EQ(data.saves, 0);
    EXPECT_TRUE(data.IsInput());

    clockReady = true;
    Step();
    EXPECT_TRUE(manager.Initialized());
    EXPECT_EQ(data.saves, 1);
    // That waiter was checked before start-up ended in this frame; it sees it in the next.
    Step();
    EXPECT_TRUE(waitEnded);
}

TEST_F(SaveLoadManagerTest, ADuplicateManagerSavesNothingTwice) {
    SaveLoadManager& first = AddManager();
    AddManager();
    Counter data;
    data.Enqueue();
    Step(2);
    EXPECT_EQ(SaveLoadManager::Inst(), &first);
    EXPECT_EQ(Engine::GameObject::FindObjectsOfType<SaveLoadManager>().size(), 1u);
    EXPECT_EQ(data.saves, 1);
}

}  // namespace
