// The game-wide shorthand for records under one key: every write and delete is flushed at once.
#pragma once

#include <optional>
#include <string_view>

#include "platform/store/KeyValueStore.h"
#include "shell/prefs/Prefs.h"

class Prefs {
  public:
    template <Engine::Record T>
    static void Save(std::string_view name, const T& instance) {
        HXUL::Utils::Prefs::SetData(name, instance);
        HXUL::Utils::Prefs::Save();
    }

    template <Engine::Record T>
    static std::optional<T> Load(std::string_view name) {
        return HXUL::Utils::Prefs::Load<T>(name);
    }

    // Flushes whether or not the key existed.
    static void DeleteKey(std::string_view name) {
        Engine::KeyValueStore::Current().DeleteKey(name);
        Engine::KeyValueStore::Current().Save();
    }

    static bool HasKey(std::string_view name) { return Engine::KeyValueStore::Current().HasKey(name); }
};
