// The key-value store: slots, pending writes and flushes, crash-safety settings, damage recovery,
// exclusivity.
#include "platform/store/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "platform/core/Debug.h"
#include "platform/store/StoreLockedError.h"
#include "support/PrefsFile.h"
#include "support/TempDir.h"

namespace {

using Engine::KeyValueStore;
using TestSupport::PrefsFile;
using TestSupport::PrefsRow;
using TestSupport::TempDir;

// A file that cannot be opened reads as empty text, so callers that care must check first that it
// exists.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The unnamed stream closes at the end of the statement, so the bytes can be read back as soon as
// this returns.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// What each getter must answer for the key k after the write. A slot that does not hold the key
// gives its default: 0, 0 or empty text.
struct SlotCase {
    const char* name;
    std::function<void(KeyValueStore&)> write;
    bool present;
    int asInt;
    float asFloat;
    std::string asString;
};

TEST(KeyValueStoreTest, ReadsAKeyOnlyThroughTheSlotItWasWrittenWith) {
    // The rewritten case shows that a key lives in one slot at a time: after the string is set,
    // the int 3 is gone. The string "12" must not read as the number 12.
    const SlotCase cases[] = {
        {"absent", [](KeyValueStore&) {}, false, 0, 0.f, ""},
        {"int", [](KeyValueStore& s) { s.SetInt("k", -7); }, true, -7, 0.f, ""},
        {"float", [](KeyValueStore& s) { s.SetFloat("k", 2.5f); }, true, 0, 2.5f, ""},
        {"string", [](KeyValueStore& s) { s.SetString("k", "12"); }, true, 0, 0.f, "12"},
        {"rewritten in another slot", [](KeyValueStore& s) { s.SetInt("k", 3), s.SetString("k", "x"); }, true,
         0, 0.f, "x"},
        {"deleted", [](KeyValueStore& s) { s.SetInt("k", 3), s.DeleteKey("k"); }, false, 0, 0.f, ""},
    };
    for (const SlotCase& c : cases) {
        // Each case runs twice, since a pending write and a flushed one must give the same
        // answers.
        for (bool flushed : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (flushed ? ", flushed" : ", pending"));
            // A new store for each pass, made without a folder, keeps the key k of one case out of
            // the next.
            KeyValueStore store;
            c.write(store);
            if (flushed) store.Save();
            EXPECT_EQ(store.HasKey("k"), c.present);
            EXPECT_EQ(store.GetInt("k"), c.asInt);
            EXPECT_EQ(store.GetFloat("k"), c.asFloat);
            EXPECT_EQ(store.GetString("k"), c.asString);
        }
    }
}

TEST(KeyValueStoreTest, MissingOrMismatchedSlotsReadTheGivenDefault) {
    KeyValueStore store;
    // The float 1 is not converted when asked for as an int or a string; the caller's default
    // comes back instead.
    store.SetFloat("f", 1.f);
    EXPECT_EQ(store.GetInt("none", 42), 42);
    EXPECT_EQ(store.GetInt("f", 42), 42);
    EXPECT_EQ(store.GetFloat("none", 0.5f), 0.5f);
    EXPECT_EQ(store.GetString("f", "fallback"), "fallback");
}

TEST(KeyValueStoreTest, WritesReachTheFileOnlyWhenFlushedAndAllAtOnce) {
    TempDir dir;
    KeyValueStore store(dir.Path());
    store.SetInt("i", 5);
    store.SetFloat("f", 0.1f);
    store.SetString("s", "テキスト");
    store.SetString("empty", "");
    // This reads through a connection of its own, so it sees what has been committed and not what
    // the store still holds in memory.
    PrefsFile file(dir.Path() / KeyValueStore::FILE_NAME);
    EXPECT_TRUE(file.Rows().empty());
    EXPECT_EQ(store.GetString("s"), "テキスト");

    store.Save();
    // 0.1f is widened to a double when stored, and fifteen digits of it show the float's rounding.
    // Strings keep the type text even when empty.
    const std::map<std::string, PrefsRow> expected{
        {"empty", {"string", "text", ""}},
        {"f", {"float", "real", "0.100000001490116"}},
        {"i", {"int", "integer", "5"}},
        {"s", {"string", "text", "テキスト"}},
    };
    EXPECT_EQ(file.Rows(), expected);
    EXPECT_FALSE(store.HasPendingWrites());

    // One deletion and one change of kind wait together, and the file must show neither until
    // Save.
    store.DeleteKey("i");
    store.SetInt("f", 1);
    EXPECT_EQ(file.Rows(), expected);
    store.Save();
    EXPECT_EQ(file.Rows().count("i"), 0u);
    // The row for f is replaced, kind and value together, so no trace of the float remains.
    EXPECT_EQ(file.Rows().at("f"), (PrefsRow{"int", "integer", "1"}));
}

TEST(KeyValueStoreTest, DeleteAllClearsTheFileOnFlushButKeepsLaterWrites) {
    TempDir dir;
    KeyValueStore store(dir.Path());
    store.SetInt("old", 1);
    store.Save();
    // The order matters: the wipe covers what came before it, and the write after it must survive
    // the same flush.
    store.DeleteAll();
    store.SetInt("new", 2);
    EXPECT_FALSE(store.HasKey("old"));
    EXPECT_EQ(store.GetInt("new"), 2);
    PrefsFile file(dir.Path() / KeyValueStore::FILE_NAME);
    // The store already answers that old is gone, while the file still has the row until Save.
    EXPECT_EQ(file.Rows().count("old"), 1u);
    store.Save();
    EXPECT_EQ(file.Rows(), (std::map<std::string, PrefsRow>{{"new", {"int", "integer", "2"}}}));
}

TEST(KeyValueStoreTest, ClosingFlushesAndValuesSurviveReopening) {
    TempDir dir;
    {
        // There is no call to Save in this block; leaving it destroys the store, and that must
        // write what is pending.
        KeyValueStore store(dir.Path());
        // 16777216 is 2 to the power of 24, the end of the range in which a float holds each whole
        // number exactly.
        store.SetFloat("coin", 16777216.f);
        // The length is given because the zero byte would otherwise end the text after one letter.
        store.SetString("text", std::string("a\0b", 3));
    }
    KeyValueStore reopened(dir.Path());
    EXPECT_EQ(reopened.GetFloat("coin"), 16777216.f);
    EXPECT_EQ(reopened.GetString("text"), std::string("a\0b", 3));
}

TEST(KeyValueStoreTest, CommitsAreCrashSafe) {
    TempDir dir;
    KeyValueStore store(dir.Path());
    EXPECT_EQ(store.ReadPragma("journal_mode"), "wal");
    // With a write-ahead log, FULL syncs the log at each commit, so a commit that has returned
    // survives a loss of power. The setting belongs to the connection, so the store itself must be
    // asked.
    EXPECT_EQ(store.ReadPragma("synchronous"), "2");  // FULL
    // The journal mode is kept in the file, so another connection must see it too.
    EXPECT_EQ(PrefsFile(dir.Path() / KeyValueStore::FILE_NAME).Query("PRAGMA journal_mode"), "wal");
    // Text that would change a setting instead of reading it is refused.
    EXPECT_THROW(store.ReadPragma("journal_mode=delete"), std::invalid_argument);
}

TEST(KeyValueStoreTest, TheFileHoldsExactlyTheContractTable) {
    TempDir dir;
    KeyValueStore store(dir.Path());
    const PrefsFile file(dir.Path() / KeyValueStore::FILE_NAME);
    // All table names are joined into one text, so a second table would change the answer. The
    // index behind the primary key is not of type table and does not count.
    EXPECT_EQ(file.Query("SELECT group_concat(name) FROM sqlite_master WHERE type = 'table'"), "prefs");
    // SQLite keeps the statement's text, so even a change of spacing in the store's own statement
    // shows up here.
    EXPECT_EQ(file.Query("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY, kind TEXT NOT NULL CHECK(kind IN "
              "('int','float','string')), "
              "value)");
}

TEST(KeyValueStoreTest, AClosedStoreRefusesUse) {
    KeyValueStore store;
    // After Close, a read must not pass off a default as an answer, nor a write wait for a flush
    // that will not come; both throw.
    store.Close();
    EXPECT_THROW(store.GetInt("k"), std::logic_error);
    EXPECT_THROW(store.SetInt("k", 1), std::logic_error);
}

TEST(KeyValueStoreTest, CurrentStoreMustBeInstalled) {
    // An earlier test in the same process may have left a store installed.
    KeyValueStore::SetCurrent(nullptr);
    EXPECT_THROW(KeyValueStore::Current(), std::logic_error);
    {
        KeyValueStore store;
        KeyValueStore::SetCurrent(&store);
        EXPECT_EQ(&KeyValueStore::Current(), &store);
    }
    // Nothing cleared the current store by hand: its end must do that, or Current would hand out a
    // pointer to a destroyed object.
    EXPECT_THROW(KeyValueStore::Current(), std::logic_error);
}

// The function receives the path where the store will look for its database. The folder exists by
// then, but the file does not.
struct DamageCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> damage;
};

class DamagedStoreTest : public ::testing::TestWithParam<DamageCase> {};

// Each case spoils the file in its own way, and all must end alike: the found files kept byte for
// byte under new names, and a working store in their place.
TEST_P(DamagedStoreTest, IsMovedAsideAsItWasFoundAndReplacedByAFreshStore) {
    TempDir dir;
    const auto file = dir.Path() / KeyValueStore::FILE_NAME;
    GetParam().damage(file);
    // The file and its log companions, as they were found.
    std::map<std::string, std::string> found;
    // Taken before the store opens, as opening is what moves the files. The empty suffix stands
    // for the database itself, and companions that do not exist get no entry.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (std::filesystem::exists(file.string() + suffix))
            found[suffix] = ReadBytes(file.string() + suffix);
    }

    // The capture must begin before the store is made, because the damage is reported while it
    // opens.
    Engine::LogCapture log;
    KeyValueStore store(dir.Path());
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "moved it aside to prefs.sqlite3.damaged-"));
    // Some cases put a row for k in the damaged file, so this also shows that nothing was carried
    // over from it.
    EXPECT_FALSE(store.HasKey("k"));
    store.SetInt("k", 1);
    store.Save();
    EXPECT_EQ(PrefsFile(file).Rows().size(), 1u);

    std::map<std::string, std::string> kept;
    // The kept names have a changing part after damaged-, so they are found by prefix and matched
    // to the originals by suffix.
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("prefs.sqlite3.damaged-")) continue;
        const std::string suffix = name.ends_with("-wal") ? "-wal" : name.ends_with("-shm") ? "-shm" : "";
        // A suffix met twice would mean that more than one set of files was put aside.
        EXPECT_EQ(kept.count(suffix), 0u) << name;
        kept[suffix] = ReadBytes(entry.path());
    }
    // Comparing whole maps also catches a companion that was lost or added. EXPECT_TRUE keeps the
    // raw bytes out of the failure text.
    EXPECT_TRUE(kept == found) << "the kept files differ from what was found";
    // No file with the .checking ending may stay behind once the store is open.
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".checking"));
}

// Runs SQL on the file through a connection of its own; with keepLog the log is left as it stands, not
// folded into the file on close.
void Execute(const std::filesystem::path& file, const std::string& sql, bool keepLog = false) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // A collation the game does not know, for tables that use it.
    sqlite3_create_collation(db, "reverse", SQLITE_UTF8, nullptr,
                             [](void*, int a, const void* x, int b, const void* y) {
                                 // The sign is turned round, so this sorts in reverse order.
                                 return -std::string_view(static_cast<const char*>(x), a)
                                             .compare(std::string_view(static_cast<const char*>(y), b));
                             });
    // Without this, closing the last connection folds the log into the database and deletes both
    // companions.
    if (keepLog) sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    char* error = nullptr;
    // SQLite allocates the error text, which must go back through sqlite3_free.
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        ADD_FAILURE() << sql << ": " << error;
        sqlite3_free(error);
    }
    sqlite3_close(db);
}

// 2000 values of 40 letters come to 80000 bytes before keys and page overhead, so a cut to a third
// is sure to lose pages. The rows are flushed when the store goes out of scope.
void WriteValidStore(const std::filesystem::path& file) {
    KeyValueStore store(file.parent_path());
    for (int i = 0; i < 2000; ++i) store.SetString("key" + std::to_string(i), std::string(40, 'x'));
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedStoreTest,
    ::testing::Values(
        DamageCase{"GarbageBytes",
                   [](const std::filesystem::path& file) {
                       // The pattern is fixed, so each run sees the same bytes. It begins with 0
                       // and 138 and so lacks the text that opens an SQLite file.
                       std::string bytes(4096, '\0');
                       for (std::size_t i = 0; i < bytes.size(); ++i)
                           bytes[i] = static_cast<char>(i * 7919 % 251);
                       WriteBytes(file, bytes);
                   }},
        DamageCase{"Truncated",
                   [](const std::filesystem::path& file) {
                       WriteValidStore(file);
                       // The header at the front survives, so the file still looks like a database
                       // but lacks pages it needs.
                       std::filesystem::resize_file(file, std::filesystem::file_size(file) / 3);
                   }},
        DamageCase{
            "WrongSchema",
            [](const std::filesystem::path& file) {
                sqlite3* db = nullptr;
                sqlite3_open(file.c_str(), &db);
                // The file is sound SQLite and has a table of the right name, but the kind column
                // is missing.
                sqlite3_exec(
                    db, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value); INSERT INTO prefs VALUES('k', 1)",
                    nullptr, nullptr, nullptr);
                sqlite3_close(db);
            }},
        DamageCase{"AnotherProgramsDatabase",
                   [](const std::filesystem::path& file) {
                       sqlite3* db = nullptr;
                       sqlite3_open(file.c_str(), &db);
                       // Another sound database, this time without any prefs table; it must be
                       // kept, not written into.
                       sqlite3_exec(db, "CREATE TABLE scores(name, points)", nullptr, nullptr, nullptr);
                       sqlite3_close(db);
                   }},
        // The quick check misses this: reads go through the index, find nothing and see defaults.
        DamageCase{"IndexOutOfStepWithItsTable",
                   [](const std::filesystem::path& file) {
                       {
                           // The inner block closes the store first, so all the rows are in the
                           // main file before its bytes are edited.
                           KeyValueStore store(file.parent_path());
                           for (int i = 0; i < 10; ++i) store.SetInt("key" + std::to_string(i), i);
                       }
                       const PrefsFile prefs(file);
                       // SQLite gives the index behind the primary key this name. Ten short keys
                       // fit on its root page, so that page holds them all.
                       const int page = std::stoi(prefs.Query(
                           "SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_prefs_1'"));
                       const int pageSize = std::stoi(prefs.Query("PRAGMA page_size"));
                       std::string bytes = ReadBytes(file);
                       // Pages count from 1: with pages of 4096 bytes, page 3 runs from 8192 up to
                       // 12288. The search starts there because the table holds a key9 of its own,
                       // which must stay as it is.
                       const std::size_t at =
                           bytes.find("key9", static_cast<std::size_t>((page - 1) * pageSize));
                       // A failed assertion here leaves just this function; the test that called
                       // it goes on.
                       ASSERT_LT(at, static_cast<std::size_t>(page * pageSize));
                       // The index entry turns from key9 into kez9.
                       bytes[at + 2] = 'z';  // still the last key in order, but no row's key any more
                       WriteBytes(file, bytes);
                       // This proves the premise of the case: if the quick check found the damage,
                       // the case would no longer test the deeper comparison.
                       ASSERT_EQ(PrefsFile(file).Query("PRAGMA quick_check"), "ok");
                   }},
        DamageCase{"UnknownCollation",
                   [](const std::filesystem::path& file) {
                       // The collation is registered on the connection that Execute opens and on
                       // no other, so the store meets a key order it cannot work with.
                       Execute(file,
                               "CREATE TABLE prefs(key TEXT PRIMARY KEY COLLATE reverse, kind TEXT NOT NULL, "
                               "value); INSERT INTO prefs VALUES('k', 'int', 1)");
                   }},
        DamageCase{"UnknownModule",
                   [](const std::filesystem::path& file) {
                       // A plain CREATE statement would fail for want of the module, so the row is
                       // written straight into the schema table, which writable_schema allows.
                       Execute(
                           file,
                           "CREATE TABLE other(x); PRAGMA writable_schema = ON; INSERT INTO sqlite_master "
                           "VALUES('table', 'prefs', 'prefs', 0, "
                           "'CREATE VIRTUAL TABLE prefs USING nowhere(key, kind, value)')");
                   }},
        // What lies in the log only must stay there: closing must not fold it into the kept file.
        DamageCase{"ForeignTablesInTheLog",
                   [](const std::filesystem::path& file) {
                       Execute(file,
                               "PRAGMA journal_mode = WAL; CREATE TABLE scores(name, points); "
                               "INSERT INTO scores VALUES('a', 1)",
                               true);
                       // These check the setup: without the companions the case would show nothing
                       // about the log.
                       ASSERT_TRUE(std::filesystem::exists(file.string() + "-wal"));
                       ASSERT_TRUE(std::filesystem::exists(file.string() + "-shm"));
                   }},
        DamageCase{"ALogWithoutItsDatabase",
                   [](const std::filesystem::path& file) { WriteBytes(file.string() + "-wal", "stray"); }}),
    [](const auto& info) { return std::string(info.param.name); });

class LockedStoreTest : public ::testing::Test {
  protected:
    // The holder stays open through the test, so the folder is in use when the second store tries
    // it. The bytes are taken after Save, once the holder has finished writing.
    void SetUp() override {
        _holder = std::make_unique<KeyValueStore>(_dir.Path());
        _holder->SetInt("k", 1);
        _holder->Save();
        _bytesBefore = ReadBytes(File());
    }
    std::filesystem::path File() const { return _dir.Path() / KeyValueStore::FILE_NAME; }

    // Declared before the holder so that it is destroyed after it, and the store closes while its
    // folder object still lives.
    TempDir _dir;
    std::unique_ptr<KeyValueStore> _holder;
    std::string _bytesBefore;
};

TEST_F(LockedStoreTest, ASecondOpenIsRefusedAndTouchesNothing) {
    // The refusal must hold within one process too, and must not be taken for damage, which would
    // move the held file aside.
    EXPECT_THROW(KeyValueStore second(_dir.Path()), Engine::StoreLockedError);
    EXPECT_TRUE(ReadBytes(File()) == _bytesBefore) << "the held file was changed";
    EXPECT_EQ(_holder->GetInt("k"), 1);

    // Letting go of the holder frees the folder at once, and its data is still there.
    _holder.reset();
    KeyValueStore afterRelease(_dir.Path());
    EXPECT_EQ(afterRelease.GetInt("k"), 1);
}

TEST_F(LockedStoreTest, AnotherProcessIsRefusedWhateverBesideTheStoreIsDeleted) {
    // The database and its companions share the name's beginning and stay; everything else goes.
    // The lock must therefore not depend on a file of another name.
    for (const auto& entry : std::filesystem::directory_iterator(_dir.Path())) {
        if (!entry.path().filename().string().starts_with(KeyValueStore::FILE_NAME))
            std::filesystem::remove_all(entry.path());
    }
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child has a copy of the whole test, so each branch ends in _exit: it must not run on
        // into the parent's checks or close the inherited holder. The codes tell an opened store,
        // 0, from the expected refusal, 3, and any other failure, 4.
        try {
            KeyValueStore second(_dir.Path());
            _exit(0);
        } catch (const Engine::StoreLockedError&) {
            _exit(3);
        } catch (...) {
            _exit(4);
        }
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child ended by a signal has no exit code, so this must hold before the code is read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3);
    EXPECT_TRUE(ReadBytes(File()) == _bytesBefore) << "the held file was changed";
}

TEST(KeyValueStoreTest, ADataDirectoryThatCannotBeMadeIsNamed) {
    TempDir dir;
    // A plain file where a folder is needed stops even the root user, which missing permissions
    // would not.
    WriteBytes(dir.Path() / "file", "");
    const auto inside = dir.Path() / "file" / "data";
    // Caught by hand because the message matters: it must name the folder that was asked for.
    try {
        KeyValueStore store(inside);
        ADD_FAILURE() << "opened under a file";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("cannot write the saved data in " + inside.string()),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
