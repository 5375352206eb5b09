// Data objects and the deferred-save queue: at most once in the queue, saved in arrival order, no flush.
#include "shell/prefs/GameData.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/StoreFixture.h"

namespace {

using HXUL::Manager::SaveLoadManager;
using HXUL::Utils::GameData;

// Exercises objects that save themselves under a key, either at once or through a static queue
// shared by the whole process. Enqueue adds an object, SetSaveDataAll walks the queue and calls
// SetData on its items, and the IsInput flag reports whether an object counts as waiting. The flag
// and the queue can disagree after a direct SetSave, and several tests pin down what happens then.
// The queue holds raw pointers, so destruction and copying matter too.
struct Progress {
    int Level = 0;
    static constexpr auto Fields() {
        return Engine::FieldTable("Progress", Engine::Field("Level", &Progress::Level));
    }
};

// Records its key in a shared list when saved, which lets tests check both the order and the
// number of saves. OnSetData runs inside the save, after the value is written, so a test can
// queue, destroy or throw in the middle of a pass.
class CountedData : public HXUL::Utils::GameData {
  public:
    CountedData(std::string key, std::vector<std::string>* order) : _key(std::move(key)), _order(order) {}

    void SetData() override {
        _order->push_back(_key);
        SetPrefs(_key, Progress{Level});
        if (OnSetData) OnSetData();
    }
    // An absent or unreadable value leaves Level as it was.
    void LoadData() override {
        std::optional<Progress> loaded;
        LoadPrefs(_key, loaded);
        if (loaded) Level = loaded->Level;
    }
    void Delete() { DeletePrefs(_key); }

    int Level = 0;
    std::function<void()> OnSetData;

  private:
    std::string _key;
    std::vector<std::string>* _order;
};

class GameDataTest : public TestSupport::StoreFixture {
  protected:
    // The queue is static and outlives a test, so leftovers are released here to keep them out of
    // the next one. The loop ends because Release takes the front item out.
    ~GameDataTest() override {
        while (!SaveLoadManager::SaveQueue().empty())
            SaveLoadManager::Release(SaveLoadManager::SaveQueue().front());
    }
    std::vector<std::string> _order;
};

TEST_F(GameDataTest, QueuedObjectsAreSavedOnceInArrivalOrderWithoutAFlush) {
    CountedData first("first", &_order);
    CountedData second("second", &_order);
    second.Enqueue();
    first.Enqueue();
    // Queuing second again neither duplicates it nor moves it, so it stays ahead of first.
    second.Enqueue();
    EXPECT_TRUE(first.IsInput());
    EXPECT_EQ(SaveLoadManager::SaveQueue().size(), 2u);
    // Clears earlier pending writes, so those seen after the pass can only come from the pass
    // itself.
    Store().Save();

    SaveLoadManager::SetSaveDataAll();
    EXPECT_EQ(_order, (std::vector<std::string>{"second", "first"}));
    EXPECT_FALSE(first.IsInput());
    EXPECT_TRUE(SaveLoadManager::SaveQueue().empty());
    EXPECT_TRUE(Store().HasPendingWrites());
    EXPECT_TRUE(GameData::Check("first"));
}

TEST_F(GameDataTest, ObjectsQueuedDuringAPassWaitForTheNextOne) {
    CountedData first("first", &_order);
    CountedData late("late", &_order);
    first.OnSetData = [&] {
        late.Enqueue();
        // Queuing itself from its own save has no lasting effect: after the pass only late is
        // waiting.
        first.Enqueue();
    };
    first.Enqueue();
    SaveLoadManager::SetSaveDataAll();
    EXPECT_EQ(_order, std::vector<std::string>{"first"});
    EXPECT_FALSE(first.IsInput());
    EXPECT_EQ(SaveLoadManager::SaveQueue(), std::vector<SaveLoadManager::IGameData*>{&late});
}

TEST_F(GameDataTest, SavePrefsWritesFlushesAndLeavesTheQueue) {
    CountedData data("data", &_order);
    data.Level = 4;
    data.Enqueue();
    data.SavePrefs();
    EXPECT_FALSE(data.IsInput());
    EXPECT_TRUE(SaveLoadManager::SaveQueue().empty());
    EXPECT_FALSE(Store().HasPendingWrites());

    // Level is overwritten so that the 4 read back must come from the store.
    data.Level = 0;
    data.LoadData();
    EXPECT_EQ(data.Level, 4);
    data.Delete();
    EXPECT_FALSE(GameData::Check("data"));
}

TEST_F(GameDataTest, SetSaveWritesWithoutTouchingTheQueue) {
    CountedData data("data", &_order);
    data.Enqueue();
    data.SetSave();
    EXPECT_FALSE(data.IsInput());
    // SetSave clears the flag but leaves the queue entry, so the two now disagree.
    EXPECT_EQ(SaveLoadManager::SaveQueue().size(), 1u);
    EXPECT_EQ(_order, std::vector<std::string>{"data"});
}

TEST_F(GameDataTest, EnqueueAfterSetSaveKeepsTheObjectQueuedOnce) {
    CountedData data("data", &_order);
    data.Enqueue();
    data.SetSave();
    // The flag is already false while the entry is still queued, so adding on the flag alone would
    // queue the object twice.
    data.Enqueue();
    EXPECT_TRUE(data.IsInput());
    EXPECT_EQ(SaveLoadManager::SaveQueue(), std::vector<SaveLoadManager::IGameData*>{&data});
    _order.clear();
    SaveLoadManager::SetSaveDataAll();
    EXPECT_EQ(_order, std::vector<std::string>{"data"});
}

TEST_F(GameDataTest, ADestroyedObjectLeavesTheQueue) {
    auto data = std::make_unique<CountedData>("data", &_order);
    CountedData other("other", &_order);
    data->Enqueue();
    other.Enqueue();
    // With the flag cleared but the entry present, the destructor must remove the object without
    // relying on the flag, or the queue would keep a dangling pointer.
    data->SetSave();
    data.reset();
    EXPECT_EQ(SaveLoadManager::SaveQueue(), std::vector<SaveLoadManager::IGameData*>{&other});
    EXPECT_FALSE(SaveLoadManager::Release(nullptr));

    // Destroyed by an earlier item of the same pass.
    auto doomed = std::make_unique<CountedData>("doomed", &_order);
    // other is still queued from before and stands ahead of doomed, so doomed dies while the pass
    // is running and must not be visited.
    other.OnSetData = [&] { doomed.reset(); };
    doomed->Enqueue();
    _order.clear();
    SaveLoadManager::SetSaveDataAll();
    EXPECT_EQ(_order, std::vector<std::string>{"other"});
}

TEST_F(GameDataTest, AFailingSaveKeepsTheUnsavedItemsQueued) {
    CountedData failing("failing", &_order);
    CountedData after("after", &_order);
    failing.OnSetData = [] { throw std::runtime_error("disk full"); };
    failing.Enqueue();
    after.Enqueue();
    EXPECT_THROW(SaveLoadManager::SetSaveDataAll(), std::runtime_error);
    // The failing item has already left the queue when the exception escapes; only the item behind
    // it remains for a later pass.
    EXPECT_EQ(SaveLoadManager::SaveQueue(), std::vector<SaveLoadManager::IGameData*>{&after});
}

TEST_F(GameDataTest, ACopyStartsOutsideTheQueue) {
    CountedData data("data", &_order);
    data.Enqueue();
    // The copy shares the key and level, but the queue holds the original's address, so the
    // waiting state must not be copied.
    const CountedData copy(data);
    EXPECT_FALSE(copy.IsInput());
    EXPECT_EQ(SaveLoadManager::SaveQueue().size(), 1u);
}

}  // namespace

TEST_F(GameDataTest, ObjectWhoseSaveFailedCanBeQueuedAgain) {
    CountedData data("data", &_order);
    data.OnSetData = [] { throw std::runtime_error("disk full"); };
    data.Enqueue();
    EXPECT_THROW(SaveLoadManager::SetSaveDataAll(), std::runtime_error);
    // The flag is reset even when the save throws, which lets the later Enqueue put the object
    // back.
    EXPECT_FALSE(data.IsInput());
    data.OnSetData = nullptr;
    data.Enqueue();
    EXPECT_EQ(SaveLoadManager::SaveQueue(), std::vector<SaveLoadManager::IGameData*>{&data});
}
