// Base of data objects that save themselves to the key-value store, at once or through the save queue.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/serialization/FieldTable.h"
#include "shell/prefs/Prefs.h"
#include "shell/prefs/SaveLoadManager.h"
#include "toolkit/utils/Operator.h"

namespace HXUL::Utils {

class GameData : public Operator, public Manager::SaveLoadManager::IGameData {
  public:
    // A destroyed object leaves the save queue, which never holds a dangling item.
    ~GameData() override;

    virtual void SetData() = 0;
    virtual void LoadData() = 0;

    // Waiting in the save queue.
    bool IsInput() const override { return _isInput; }
    void Save() override;

    // Queues the object unless it is queued already, so it is in the queue at most once.
    void Enqueue();
    // Writes now, leaving the queue alone.
    void SetSave();
    // Writes now, flushes, and leaves the queue.
    void SavePrefs();
    static bool Check(std::string_view name) { return Prefs::Check(name); }

  protected:
    GameData() = default;
    // A copy starts outside the queue, whatever the original's state.
    GameData(const GameData& other) : Operator(other), IGameData(other) {}
    GameData& operator=(const GameData&) { return *this; }

    template <Engine::Record T>
    static void SetPrefs(std::string_view name, const T& value) {
        Prefs::SetData(name, value);
    }
    template <class T>
    static void SetPrefs(std::string_view name, const std::optional<std::vector<T>>& value) {
        Prefs::SetData(name, value);
    }
    template <class T>
    static void SetPrefs(std::string_view name, const std::vector<T>& value) {
        Prefs::SetData(name, value);
    }

    template <Engine::Record T>
    static std::optional<T> LoadPrefs(std::string_view name, std::optional<T>& value) {
        return Prefs::Load(name, value);
    }
    template <class T>
    static std::optional<std::vector<T>> LoadPrefs(std::string_view name,
                                                   const std::optional<std::vector<T>>& value) {
        return Prefs::Load(name, value);
    }
    template <class T>
    static std::vector<T> LoadPrefs(std::string_view name, const std::vector<T>& value) {
        return Prefs::Load(name, value);
    }

    static void DeletePrefs(std::string_view name) { Prefs::Delete(name); }

  private:
    bool _isInput = false;
};

}  // namespace HXUL::Utils
