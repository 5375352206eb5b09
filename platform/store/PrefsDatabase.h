// The SQLite file behind the key-value store: the prefs table, crash-safe settings, damaged files moved
// aside.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/store/StoreWrites.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class PrefsDatabase {
  public:
    // An in-memory database, for tests and tools.
    PrefsDatabase();
    // A file that is damaged or not ours is renamed aside (never deleted, its bytes as they were found)
    // and replaced by a fresh one. Other failures to open throw std::runtime_error.
    explicit PrefsDatabase(const std::filesystem::path& file);
    ~PrefsDatabase();
    PrefsDatabase(const PrefsDatabase&) = delete;
    PrefsDatabase& operator=(const PrefsDatabase&) = delete;

    // A read that fails is logged and reads as absent.
    std::optional<StoreValue> Read(std::string_view key) const;
    // One transaction; on failure nothing is committed and std::runtime_error is thrown.
    void Commit(bool clearFirst, const StoreWrites& writes);
    // The value of a read-only PRAGMA on this connection, as text.
    std::string ReadPragma(std::string_view name) const;

  private:
    // Inspect checks the file fully and stops there; Use makes the connection ready for the store.
    enum class OpenMode { Inspect, Use };
    // False with a reason when the file is damaged; throws for any other failure.
    bool TryOpen(const std::string& location, bool inMemory, std::string& damage,
                 OpenMode mode = OpenMode::Use);
    // Checks a copy of the file and its companions; false with a reason when they are damaged.
    bool IsSound(const std::filesystem::path& file, std::string& damage);
    enum class SchemaState { Ours, Missing, Foreign };
    SchemaState InspectSchema(std::string& problem);
    void Configure(bool inMemory);
    void Prepare();
    void CloseConnection();

    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    sqlite3_stmt* _delete = nullptr;
    sqlite3_stmt* _clear = nullptr;
    sqlite3_stmt* _begin = nullptr;
    sqlite3_stmt* _commit = nullptr;
    sqlite3_stmt* _rollback = nullptr;
};

}  // namespace Engine
