// The deferred-save queue and its manager, which saves what was queued once each frame's steps are done.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/serialization/FieldTable.h"
#include "shell/prefs/Prefs.h"
#include "toolkit/behaviour/SingletonComponent.h"

namespace HXUL::Manager {

// The queue is process-wide and outlives scenes and managers; items are not owned and leave it when
// destroyed. Nothing is saved from it before a manager has started up.
class SaveLoadManager : public Behaviour::SingletonComponent<SaveLoadManager> {
  public:
    class IGameData {
      public:
        virtual ~IGameData() = default;
        virtual void Save() = 0;
        virtual bool IsInput() const = 0;
    };

    bool Initialized() const { return _initialized; }
    // Waits until the manager exists and has started up.
    static Engine::Routine InitWaitAsync();
    // What start-up waits for: the trusted clock's readiness, set by whoever owns the clock. Until it is
    // set, start-up goes on at once.
    static void SetStartCondition(std::function<bool()> ready);

    static void AddSaveData(IGameData* item);
    // Removes the first occurrence; false when the item was not queued.
    static bool Release(IGameData* item);
    // Saves every queued item in arrival order and empties the queue; does not flush the store. Items
    // queued while it runs wait for the next call.
    static void SetSaveDataAll();
    // Waiting in the queue.
    static bool IsQueued(const IGameData* item);
    static const std::vector<IGameData*>& SaveQueue() { return _saveQueue; }

    template <Engine::Record T>
    static std::optional<T> Load(std::string_view name, std::optional<T>& out) {
        return Utils::Prefs::Load(name, out);
    }

  protected:
    void Start() override;
    // After every per-frame step, once started up.
    void LateUpdate() override;

  private:
    Engine::Routine StartUp();

    bool _initialized = false;
    static std::function<bool()> _startCondition;
    static std::vector<IGameData*> _saveQueue;
    // The items of a SetSaveDataAll still to be saved, so that Release can take them out too.
    static std::vector<IGameData*>* _saving;
};

}  // namespace HXUL::Manager
