// The SQLite file behind the key-value store.
#include "platform/store/PrefsDatabase.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <unistd.h>

#include <array>
#include <chrono>
#include <ctime>
#include <stdexcept>
#include <vector>

#include "platform/core/Debug.h"

namespace Engine {
namespace {

// Keeps typed values in one SQLite table and decides, on opening, whether an existing file can be
// used. The file constructor first has a copy inspected, then opens the real file; a damaged or
// foreign one is renamed aside and replaced by a fresh store, while trouble of the machine is
// thrown and leaves the file in place. Inspection and normal use share the same connection member,
// so the copy is closed before the real file is opened. Once open, reads and commits run on
// statements prepared in advance, and a commit applies its whole batch in one transaction.
constexpr const char* CREATE_TABLE =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN ('int','float','string')), "
    "value)";
// How long SQLite keeps retrying a lock held by another connection before it reports SQLITE_BUSY.
constexpr int BUSY_TIMEOUT_MS = 2000;

struct ColumnShape {
    std::string_view name;
    std::string_view type;
    bool notNull;
    bool primaryKey;
};
// Must agree with CREATE_TABLE in order and spelling, or a store created here would be refused at
// its next opening. The key is not marked NOT NULL because SQLite does not imply that for a TEXT
// primary key; value has no declared type, so SQLite stores what is bound without converting it.
constexpr std::array<ColumnShape, 3> PREFS_COLUMNS{{
    {"key", "TEXT", false, true},
    {"kind", "TEXT", true, false},
    {"value", "", false, false},
}};

// SQLite failure carrying its result code, so that damage can be told from other trouble.
class SqliteFailure : public std::runtime_error {
  public:
    SqliteFailure(int code, const std::string& message) : std::runtime_error(message), _code(code) {}
    // Trouble of the machine rather than of the file: the disk, memory, rights, or another holder.
    bool IsEnvironment() const {
        // The low byte of an extended code is its primary code: SQLITE_IOERR_READ is 266, and 266
        // & 0xff gives 10, SQLITE_IOERR.
        switch (_code & 0xff) {
            case SQLITE_BUSY:
            case SQLITE_LOCKED:
            case SQLITE_FULL:
            case SQLITE_IOERR:
            case SQLITE_NOMEM:
            case SQLITE_CANTOPEN:
            case SQLITE_READONLY:
            case SQLITE_PERM:
            case SQLITE_NOLFS:
            case SQLITE_INTERRUPT:
                return true;
            default:
                return false;
        }
    }

    int Code() const { return _code; }

  private:
    int _code;
};

void Check(sqlite3* db, int rc, std::string_view what) {
    if (rc == SQLITE_OK) return;
    // Without a connection there is no stored message, so the general text for the code is used.
    throw SqliteFailure(rc,
                        fmt::format("{}: {}", what, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
}

// Runs a statement to its end and resets it; the first row's first column comes back as text.
std::string Run(sqlite3* db, sqlite3_stmt* statement, std::string_view what) {
    std::string first;
    int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(statement, 0);
        // Copied before the next step, which invalidates the column pointer.
        if (text != nullptr) first = reinterpret_cast<const char*>(text);
        while (rc == SQLITE_ROW) rc = sqlite3_step(statement);
    }
    if (rc != SQLITE_DONE) {
        // The message is copied before the reset, since later calls on the connection may
        // overwrite it.
        const std::string message = sqlite3_errmsg(db);
        sqlite3_reset(statement);
        throw SqliteFailure(rc, fmt::format("{}: {}", what, message));
    }
    // Lets the statement run again; its bindings survive a reset and last until they are bound
    // anew.
    sqlite3_reset(statement);
    return first;
}

// The caller owns the statement and must finalize it. The length is passed along because a view
// need not end in a null character.
sqlite3_stmt* PrepareStatement(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    Check(db,
          sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                             &statement, nullptr),
          sql);
    return statement;
}

// For statements used once. It finalizes on both paths, because sqlite3_close refuses to close a
// connection that still has statements.
std::string Query(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* statement = PrepareStatement(db, sql);
    try {
        std::string result = Run(db, statement, sql);
        sqlite3_finalize(statement);
        return result;
    } catch (...) {
        sqlite3_finalize(statement);
        throw;
    }
}

// Binds parameter 1, the key in the select, upsert and delete alike. SQLITE_STATIC makes SQLite
// keep the pointer, so the key must outlive the step.
void BindKey(sqlite3_stmt* statement, std::string_view key) {
    // An empty view may carry a null pointer, which SQLite would bind as NULL.
    sqlite3_bind_text(statement, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()),
                      SQLITE_STATIC);
}

std::filesystem::path AsideName(const std::filesystem::path& file) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    std::array<char, 32> stamp{};
    std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &local);
    const std::string base = file.string() + ".damaged-" + stamp.data();
    std::filesystem::path aside = base;
    // A name already taken within the same second gets "-2", then "-3", so an earlier damaged file
    // is not overwritten.
    for (int n = 2; std::filesystem::exists(aside); ++n) aside = base + "-" + std::to_string(n);
    return aside;
}

constexpr std::array<const char*, 2> COMPANIONS{"-wal", "-shm"};

// Renames the file and its WAL companions; a stale WAL must never be replayed into the fresh database.
std::filesystem::path MoveAside(const std::filesystem::path& file) {
    std::filesystem::path aside = AsideName(file);
    // The database itself may be missing when a stray log alone brought us here.
    if (std::filesystem::exists(file)) std::filesystem::rename(file, aside);
    for (const char* suffix : COMPANIONS) {
        const std::filesystem::path companion = file.string() + suffix;
        // The suffix goes after the new name, so SQLite can still pair the log with the moved
        // database.
        if (std::filesystem::exists(companion)) std::filesystem::rename(companion, aside.string() + suffix);
    }
    return aside;
}

// Failures are ignored: this only clears scratch copies, and a missing file is the usual case.
void RemoveWithCompanions(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    for (const char* suffix : COMPANIONS) std::filesystem::remove(file.string() + suffix, ignored);
}

// Copies the file and the companions that exist to copy; false with a reason when one cannot be read.
// A failure to write the copy throws: that is trouble of the disk, not of the store.
bool CopyWithCompanions(const std::filesystem::path& file, const std::filesystem::path& copy,
                        std::string& damage) {
    std::vector<std::string> suffixes{""};
    suffixes.insert(suffixes.end(), COMPANIONS.begin(), COMPANIONS.end());
    for (const std::string& suffix : suffixes) {
        const std::filesystem::path from = file.string() + suffix;
        // Only companions may be absent; the database itself, with the empty suffix, goes on to
        // the read check.
        if (suffix.empty() ? false : !std::filesystem::exists(from)) continue;
        // A directory can pass the access check, so it is ruled out separately.
        if (::access(from.c_str(), R_OK) != 0 || std::filesystem::is_directory(from)) {
            damage = fmt::format("{} cannot be read", from.filename().string());
            return false;
        }
        std::filesystem::copy_file(from, copy.string() + suffix,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    return true;
}

}  // namespace

PrefsDatabase::PrefsDatabase() {
    std::string damage;
    if (!TryOpen(":memory:", true, damage)) throw std::runtime_error("in-memory store: " + damage);
}

PrefsDatabase::PrefsDatabase(const std::filesystem::path& file) {
    std::string damage;
    // The real file is opened only if its copy passed. Both calls leave their reason in damage
    // when they return false; if either throws, the file is not moved.
    if (IsSound(file, damage) && TryOpen(file.string(), false, damage)) return;
    const std::filesystem::path aside = MoveAside(file);
    Debug::LogError(
        fmt::format("Saved data {} is damaged ({}); moved it aside to {} and started a fresh store",
                    file.string(), damage, aside.filename().string()));
    // The name is free now, so this creates an empty database; a second refusal is not retried.
    if (!TryOpen(file.string(), false, damage)) {
        throw std::runtime_error(fmt::format("cannot create fresh saved data {}: {}", file.string(), damage));
    }
}

PrefsDatabase::~PrefsDatabase() {
    CloseConnection();
}

bool PrefsDatabase::IsSound(const std::filesystem::path& file, std::string& damage) {
    if (!std::filesystem::exists(file)) {
        // A log without its database cannot be ours to replay.
        for (const char* suffix : COMPANIONS) {
            if (std::filesystem::exists(file.string() + suffix)) {
                damage =
                    fmt::format("{}{} lies there without its database", file.filename().string(), suffix);
                return false;
            }
        }
        // No file at all is the first start, and the normal opening creates it.
        return true;
    }
    // SQLite changes a file as it opens it (it replays the log, rewrites the shared index, and checkpoints
    // and deletes the log on close), so the check runs on a copy: a damaged store is kept as it was found.
    const std::filesystem::path copy = file.string() + ".checking";
    // Leftovers of a check that was cut short must go, or an old log could be paired with the new
    // copy.
    RemoveWithCompanions(copy);
    bool sound = false;
    try {
        sound = CopyWithCompanions(file, copy, damage) &&
                TryOpen(copy.string(), false, damage, OpenMode::Inspect);
    } catch (...) {
        CloseConnection();
        RemoveWithCompanions(copy);
        throw;
    }
    // Closed before the removal, since SQLite may still work on the copy's log while closing.
    CloseConnection();
    RemoveWithCompanions(copy);
    return sound;
}

// Ends in one of three ways: true with the connection open, false with the reason in damage and
// the connection closed, or an exception for trouble that is not damage. Inspect mode stops before
// the settings and the prepared statements.
bool PrefsDatabase::TryOpen(const std::string& location, bool inMemory, std::string& damage, OpenMode mode) {
    try {
        const int rc =
            sqlite3_open_v2(location.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            // A failed open usually still yields a handle, which holds the message and must be
            // closed; the handler below does that.
            const std::string message = _db != nullptr ? sqlite3_errmsg(_db) : sqlite3_errstr(rc);
            throw SqliteFailure(rc, "cannot open " + location + ": " + message);
        }
        sqlite3_extended_result_codes(_db, 1);
        sqlite3_busy_timeout(_db, BUSY_TIMEOUT_MS);
        // The full check: the quick one does not see an index out of step with its table.
        if (mode == OpenMode::Inspect) {
            // A sound database answers with the single row "ok"; otherwise the first reported
            // problem becomes the reason.
            if (const std::string check = Query(_db, "PRAGMA integrity_check"); check != "ok") {
                throw SqliteFailure(SQLITE_CORRUPT, "integrity check: " + check);
            }
        }
        // Runs before Configure, so a file with another layout is refused before its journal mode
        // is changed.
        const SchemaState schema = InspectSchema(damage);
        if (schema == SchemaState::Foreign) {
            CloseConnection();
            return false;
        }
        if (mode == OpenMode::Inspect) return true;
        Configure(inMemory);
        // The table must exist before Prepare, because SQLite resolves table names when it
        // compiles a statement.
        if (schema == SchemaState::Missing) Query(_db, CREATE_TABLE);
        Prepare();
        return true;
    } catch (const SqliteFailure& failure) {
        CloseConnection();
        // Whatever keeps the checked copy from opening as our store is damage (corruption, another
        // program's schema, an unknown collation or module), short of a full disk or memory; once the copy
        // was sound, only faults of the file itself are.
        const int primary = failure.Code() & 0xff;
        // SQLITE_CANTOPEN shows the difference: on the copy it counts as damage and returns false,
        // on the real file it is rethrown and nothing is moved aside.
        const bool damaged = mode == OpenMode::Inspect ? primary != SQLITE_FULL && primary != SQLITE_NOMEM
                                                       : !failure.IsEnvironment();
        if (!damaged) throw;
        damage = failure.what();
        return false;
    }
}

void PrefsDatabase::Configure(bool inMemory) {
    // An in-memory database cannot use WAL, so asking would only log a false alarm.
    if (!inMemory) {
        const std::string mode = Query(_db, "PRAGMA journal_mode=WAL");
        if (mode != "wal") {
            Debug::LogError(
                fmt::format("Saved data: the WAL journal is not available here (journal mode {})", mode));
        }
    }
    // With WAL, FULL syncs the log at every commit, so a finished Save() survives a power cut.
    Query(_db, "PRAGMA synchronous=FULL");
    // The kind CHECK's IN list costs every insert a temporary b-tree (and its page cache). This connection
    // only ever writes the three literal kinds, so it skips the check; other writers still meet it.
    Query(_db, "PRAGMA ignore_check_constraints=ON");
}

PrefsDatabase::SchemaState PrefsDatabase::InspectSchema(std::string& problem) {
    // A missing table is not an error here; it yields no rows. Columns 1, 2, 3 and 5 of each row
    // are the name, type, not-null flag and primary-key position.
    sqlite3_stmt* info = PrepareStatement(_db, "PRAGMA table_info(prefs)");
    std::size_t columns = 0;
    bool matches = true;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(info)) == SQLITE_ROW) {
        auto text = [&](int column) {
            const auto* value = sqlite3_column_text(info, column);
            return std::string(value != nullptr ? reinterpret_cast<const char*>(value) : "");
        };
        if (columns < PREFS_COLUMNS.size()) {
            const ColumnShape& expected = PREFS_COLUMNS[columns];
            matches = matches && text(1) == expected.name && text(2) == expected.type &&
                      (sqlite3_column_int(info, 3) != 0) == expected.notNull &&
                      (sqlite3_column_int(info, 5) != 0) == expected.primaryKey;
        }
        // Extra columns are counted though not compared, so a fourth one fails the size test
        // below.
        ++columns;
    }
    sqlite3_finalize(info);
    if (rc != SQLITE_DONE) Check(_db, rc, "PRAGMA table_info(prefs)");

    if (columns == 0) {
        // An empty schema means a new or blank file, which may receive our table; one unrelated
        // table makes the count 1 and the file foreign.
        if (std::stoi(Query(_db, "SELECT count(*) FROM sqlite_master")) == 0) return SchemaState::Missing;
        problem = "it holds other tables but no prefs table";
        return SchemaState::Foreign;
    }
    if (columns != PREFS_COLUMNS.size() || !matches) {
        problem = "its prefs table has another layout";
        return SchemaState::Foreign;
    }
    return SchemaState::Ours;
}

// If one of these throws, the statements already made are held in members, and CloseConnection
// finalizes them.
void PrefsDatabase::Prepare() {
    _select = PrepareStatement(_db, "SELECT kind, value FROM prefs WHERE key = ?1");
    // An existing row has its kind replaced along with its value, so a key can move from one slot
    // to another.
    _upsert = PrepareStatement(_db,
                               "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                               "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    _delete = PrepareStatement(_db, "DELETE FROM prefs WHERE key = ?1");
    _clear = PrepareStatement(_db, "DELETE FROM prefs");
    // Takes the write lock at once, so a competing writer is met here rather than halfway through
    // the batch.
    _begin = PrepareStatement(_db, "BEGIN IMMEDIATE");
    _commit = PrepareStatement(_db, "COMMIT");
    _rollback = PrepareStatement(_db, "ROLLBACK");
}

// Works on a half-opened connection too, since SQLite accepts null for both finalize and close.
// Statements go first, and nulling the pointers allows repeated calls.
void PrefsDatabase::CloseConnection() {
    for (sqlite3_stmt** statement : {&_select, &_upsert, &_delete, &_clear, &_begin, &_commit, &_rollback}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close(_db);
    _db = nullptr;
}

std::optional<StoreValue> PrefsDatabase::Read(std::string_view key) const {
    BindKey(_select, key);
    std::optional<StoreValue> value;
    const int rc = sqlite3_step(_select);
    if (rc == SQLITE_ROW) {
        const auto* kindText = sqlite3_column_text(_select, 0);
        const std::string_view kind = kindText != nullptr ? reinterpret_cast<const char*>(kindText) : "";
        // The stored kind picks the alternative; a kind not listed here leaves the result empty,
        // as for a missing key.
        if (kind == "int") {
            value = sqlite3_column_int(_select, 1);
        } else if (kind == "float") {
            value = static_cast<float>(sqlite3_column_double(_select, 1));
        } else if (kind == "string") {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_select, 1));
            // The byte count is read after the text call, so it matches the converted text, and
            // embedded null characters are kept.
            value = std::string(text != nullptr ? text : "", sqlite3_column_bytes(_select, 1));
        }
    } else if (rc != SQLITE_DONE) {
        // A failed read is logged and then looks like an absent key, so the caller gets its
        // default.
        Debug::LogError(fmt::format("Saved data: reading \"{}\" failed: {}", key, sqlite3_errmsg(_db)));
    }
    // Ends the read, which would otherwise keep its snapshot open; the value was copied out
    // beforehand.
    sqlite3_reset(_select);
    return value;
}

void PrefsDatabase::Commit(bool clearFirst, const StoreWrites& writes) {
    // Outside the try block: if BEGIN fails, there is no transaction to undo.
    Run(_db, _begin, "BEGIN");
    try {
        // Must come before the writes, which were made after the clear and have to survive it.
        if (clearFirst) Run(_db, _clear, "DELETE FROM prefs");
        for (const auto& [key, value] : writes) {
            // An empty value is a deletion; deleting a key that has no row changes nothing.
            if (!value) {
                BindKey(_delete, key);
                Run(_db, _delete, "DELETE");
                continue;
            }
            BindKey(_upsert, key);
            if (const int* number = std::get_if<int>(&*value)) {
                sqlite3_bind_text(_upsert, 2, "int", 3, SQLITE_STATIC);
                sqlite3_bind_int(_upsert, 3, *number);
            } else if (const float* real = std::get_if<float>(&*value)) {
                sqlite3_bind_text(_upsert, 2, "float", 5, SQLITE_STATIC);
                // Every float fits a double exactly, so the cast in Read gives back the same
                // number.
                sqlite3_bind_double(_upsert, 3, *real);
            } else {
                const std::string& text = std::get<std::string>(*value);
                sqlite3_bind_text(_upsert, 2, "string", 6, SQLITE_STATIC);
                // The text is not copied; it belongs to writes, which outlives the step below.
                sqlite3_bind_text(_upsert, 3, text.c_str(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
            Run(_db, _upsert, "INSERT");
        }
        Run(_db, _commit, "COMMIT");
    } catch (...) {
        // Some failures, such as a full disk, may already have rolled back; autocommit is 0 only
        // while the transaction is still open.
        if (sqlite3_get_autocommit(_db) == 0) {
            // Stepped directly rather than through Run, so a failing rollback cannot replace the
            // exception being rethrown.
            sqlite3_step(_rollback);
            sqlite3_reset(_rollback);
        }
        throw;
    }
}

std::string PrefsDatabase::ReadPragma(std::string_view name) const {
    if (name.empty() || name.find_first_not_of("abcdefghijklmnopqrstuvwxyz_") != std::string_view::npos) {
        throw std::invalid_argument(fmt::format("not a pragma name: \"{}\"", name));
    }
    return Query(_db, fmt::format("PRAGMA {}", name));
}

}  // namespace Engine
