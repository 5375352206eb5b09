// The per-device key-value store: int, float and string slots by key, written to disk when flushed.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/store/PrefsDatabase.h"
#include "platform/store/StoreLock.h"
#include "platform/store/StoreWrites.h"

namespace Engine {

// Writes wait in memory, where reads see them at once, until Save() commits them in one transaction.
// A key reads back only through the slot it was written with; any other slot reads the default.
class KeyValueStore {
  public:
    static constexpr std::string_view FILE_NAME = "prefs.sqlite3";

    // In memory, nothing on disk; for tests and tools.
    KeyValueStore();
    // DATA_DIR/prefs.sqlite3, held exclusively: throws StoreLockedError when another holder has it, and
    // std::runtime_error naming the directory when it cannot be made or written.
    explicit KeyValueStore(const std::filesystem::path& dataDir);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // The store that game code reaches statically; Current() throws std::logic_error when none is set.
    static void SetCurrent(KeyValueStore* store);
    static KeyValueStore& Current();

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // A failed flush is logged and keeps the writes in memory for the next one.
    void Save();
    // Flushes and lets go of the file; any later use throws std::logic_error.
    void Close();
    bool HasPendingWrites() const { return _clearAll || !_pending.empty(); }
    // The value of a PRAGMA on the store's connection (journal_mode, synchronous, ...).
    std::string ReadPragma(std::string_view name) const { return Database().ReadPragma(name); }

  private:
    template <class T>
    T Get(std::string_view key, T defaultValue) const;
    // The pending slot of key, made empty (a deletion) when the key had none.
    std::optional<StoreValue>& Pending(std::string_view key);
    void RequireOpen() const;
    PrefsDatabase& Database() const;

    std::unique_ptr<StoreLock> _lock;
    std::unique_ptr<PrefsDatabase> _database;
    StoreWrites _pending;
    bool _clearAll = false;
};

}  // namespace Engine
