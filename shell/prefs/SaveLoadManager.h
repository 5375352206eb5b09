// The deferred-save queue: data objects queued during a frame are saved together once the frame's steps are
// done.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/serialization/FieldTable.h"
#include "shell/prefs/Prefs.h"

namespace HXUL::Manager {

// The queue is process-wide and outlives scenes; items are not owned and leave it when destroyed.
class SaveLoadManager {
  public:
    class IGameData {
      public:
        virtual ~IGameData() = default;
        virtual void Save() = 0;
        virtual bool IsInput() const = 0;
    };

    static void AddSaveData(IGameData* item);
    // Removes the first occurrence; false when the item was not queued.
    static bool Release(IGameData* item);
    // Saves every queued item in arrival order and empties the queue; does not flush the store. Items
    // queued while it runs wait for the next call.
    static void SetSaveDataAll();
    static const std::vector<IGameData*>& SaveQueue() { return _saveQueue; }

    template <Engine::Record T>
    static std::optional<T> Load(std::string_view name, std::optional<T>& out) {
        return Utils::Prefs::Load(name, out);
    }

  private:
    static std::vector<IGameData*> _saveQueue;
    // The items of a SetSaveDataAll still to be saved, so that Release can take them out too.
    static std::vector<IGameData*>* _saving;
};

}  // namespace HXUL::Manager
