// The per-device key-value store.
#include "platform/store/KeyValueStore.h"

#include <fmt/format.h>

#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include "platform/core/Debug.h"
#include "platform/core/RuntimeState.h"

namespace Engine {
namespace {

// Installed before the runtime starts, it is every runtime's store after.
struct CurrentStore {
    static constexpr bool FROM_LAUNCH = true;
    KeyValueStore* store = nullptr;
};

}  // namespace

KeyValueStore::KeyValueStore() : _database(std::make_unique<PrefsDatabase>()) {}

KeyValueStore::KeyValueStore(const std::filesystem::path& dataDir) {
    std::error_code error;
    std::filesystem::create_directories(dataDir, error);
    // Creating the database and its companions needs both write and search rights on the
    // directory, and a directory that already existed may lack them.
    if (!error && ::access(dataDir.c_str(), W_OK | X_OK) != 0)
        error = std::error_code(errno, std::generic_category());
    if (error) {
        throw std::runtime_error(
            fmt::format("cannot write the saved data in {}: {}", dataDir.string(), error.message()));
    }
    // Taken before the database is touched, so a refused second holder changes nothing on disk.
    _lock = std::make_unique<StoreLock>(dataDir);
    // If this throws, the lock member is destroyed with the half-built store, so the directory is
    // released.
    _database = std::make_unique<PrefsDatabase>(dataDir / FILE_NAME);
}

KeyValueStore::~KeyValueStore() {
    Close();
    // Both the running state and the launch value may point here; clearing them makes Current()
    // throw rather than return a destroyed store.
    for (CurrentStore* current :
         {&RuntimeState::Get<CurrentStore>(), &RuntimeState::LaunchValue<CurrentStore>()}) {
        if (current->store == this) current->store = nullptr;
    }
}

void KeyValueStore::SetCurrent(KeyValueStore* store) {
    RuntimeState::Get<CurrentStore>().store = store;
}

KeyValueStore& KeyValueStore::Current() {
    KeyValueStore* current = RuntimeState::Get<CurrentStore>().store;
    if (current == nullptr) throw std::logic_error("no key-value store is installed");
    return *current;
}

void KeyValueStore::RequireOpen() const {
    if (_database == nullptr) throw std::logic_error("the key-value store is closed");
}

PrefsDatabase& KeyValueStore::Database() const {
    RequireOpen();
    return *_database;
}

template <class T>
T KeyValueStore::Get(std::string_view key, T defaultValue) const {
    // The lookup order is pending write, then pending clear, then disk. An empty pending slot is a
    // deletion and hides the value still on disk.
    if (const auto pending = _pending.find(key); pending != _pending.end()) {
        if (!pending->second) return defaultValue;
        const T* value = std::get_if<T>(&*pending->second);
        return value != nullptr ? *value : defaultValue;
    }
    if (_clearAll) return defaultValue;
    std::optional<StoreValue> stored = Database().Read(key);
    if (!stored) return defaultValue;
    T* value = std::get_if<T>(&*stored);
    return value != nullptr ? std::move(*value) : defaultValue;
}

// Checks for a closed store first, so a late write throws instead of waiting for a flush that
// cannot happen.
std::optional<StoreValue>& KeyValueStore::Pending(std::string_view key) {
    RequireOpen();
    if (const auto pending = _pending.find(key); pending != _pending.end()) return pending->second;
    return _pending.try_emplace(std::string(key)).first->second;
}

// Ignores the kind: a key written with SetString exists here although GetInt returns its default.
bool KeyValueStore::HasKey(std::string_view key) const {
    if (const auto pending = _pending.find(key); pending != _pending.end())
        return pending->second.has_value();
    if (_clearAll) return false;
    return Database().Read(key).has_value();
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    return Get<int>(key, defaultValue);
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get<float>(key, defaultValue);
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get<std::string>(key, std::string(defaultValue));
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Pending(key).emplace(value);
}
void KeyValueStore::SetFloat(std::string_view key, float value) {
    Pending(key).emplace(value);
}
void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    // A string_view converts to std::string only explicitly, so the alternative is named.
    Pending(key).emplace(std::in_place_type<std::string>, value);
}
void KeyValueStore::DeleteKey(std::string_view key) {
    // The emptied slot stays in the map, because Commit needs it to delete the row on disk.
    Pending(key).reset();
}

void KeyValueStore::DeleteAll() {
    RequireOpen();
    // Earlier writes are dropped, so what is pending afterwards is newer than the clear.
    // SetInt("a", 1), DeleteAll(), SetInt("b", 2) leaves the flag and "b" alone, and Commit
    // empties the table before it inserts "b".
    _pending.clear();
    _clearAll = true;
}

void KeyValueStore::Save() {
    if (!HasPendingWrites()) return;
    try {
        Database().Commit(_clearAll, _pending);
        // Reached only once Commit has returned; a failure skips both resets, so the clear and the
        // writes are retried together.
        _pending.clear();
        _clearAll = false;
    } catch (const std::runtime_error& failure) {
        Debug::LogError(fmt::format("Saved data could not be written ({} changes kept in memory): {}",
                                    _pending.size(), failure.what()));
    }
}

void KeyValueStore::Close() {
    // Makes a second call harmless, which the destructor relies on after an explicit Close().
    if (_database == nullptr) return;
    Save();
    // The connection goes before the lock, so the next holder cannot open the file while this one
    // still has it open.
    _database.reset();
    _lock.reset();
}

}  // namespace Engine
