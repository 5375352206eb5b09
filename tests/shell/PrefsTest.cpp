// Objects, arrays, lists and dictionaries under one key; when each wrapper flushes and when it does not.
#include "shell/prefs/Prefs.h"

#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "shell/prefs/HXPrefsUtil.h"
#include "shell/prefs/global/Prefs.h"
#include "support/PrefsFile.h"
#include "support/StoreFixture.h"
#include "support/TempDir.h"

namespace {

using Engine::KeyValueStore;
using Engine::SerializationError;
using HXUL::Utils::Prefs;

// Stores records, arrays, lists and dictionaries as strings under a key and reads them back
// through three wrappers over one current store. A second fixture reads the file on disk to tell
// which calls flush and which leave changes in memory. Unreadable data has two outcomes: a record
// loads as null with a warning, while a collection throws.
struct Settings {
    int Volume = 70;
    std::string Owner = "player";

    static constexpr auto Fields() {
        return Engine::FieldTable("Settings", Engine::Field("Volume", &Settings::Volume),
                                  Engine::Field("Owner", &Settings::Owner));
    }
};

using PrefsTest = TestSupport::StoreFixture;

TEST_F(PrefsTest, ARecordRoundTripsAndAnAbsentOrUnreadableOneIsNull) {
    Prefs::SetData("rec", Settings{30, "me"});
    EXPECT_TRUE(Store().HasPendingWrites());
    const std::optional<Settings> read = Prefs::Load<Settings>("rec");
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Volume, 30);
    EXPECT_EQ(read->Owner, "me");

    // Starts with a value, so the null afterwards shows that an absent key resets the output
    // instead of leaving it.
    std::optional<Settings> out = Settings{};
    EXPECT_FALSE(Prefs::Load("absent", out).has_value());
    EXPECT_FALSE(out.has_value());

    Engine::LogCapture log;
    Store().SetString("rec", "<Settings><Volume>loud</Volume></Settings>");
    EXPECT_FALSE(Prefs::Load<Settings>("rec").has_value());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "\"rec\" does not hold a readable Settings"));
    // Well-formed XML with a different root element is also treated as unreadable.
    Store().SetString("rec", "<HXAppData />");
    EXPECT_FALSE(Prefs::Load<Settings>("rec").has_value());
}

TEST_F(PrefsTest, AbsentCollectionsGiveNullArraysAndEmptyListsAndDictionaries) {
    // The second argument's type selects the kind of collection, and its contents never show
    // through: the 1 passed in does not come back.
    EXPECT_EQ(Prefs::Load("none", std::optional<std::vector<int>>{std::vector{1}}), std::nullopt);
    EXPECT_EQ(Prefs::Load("none", std::vector<int>{1}), std::vector<int>{});
    EXPECT_EQ(Prefs::Load("none", std::map<std::string, int>{{"a", 1}}), (std::map<std::string, int>{}));
}

TEST_F(PrefsTest, CollectionsRoundTrip) {
    Prefs::SetData("array", std::optional<std::vector<std::string>>{{"a", "b"}});
    Prefs::SetData("null array", std::optional<std::vector<std::string>>{});
    Prefs::SetData("list", std::vector<Settings>{{1, "x"}, {2, "y"}});
    Prefs::SetData("dict", std::map<std::string, float>{{"k", 0.5f}});

    EXPECT_EQ(Prefs::Load("array", std::optional<std::vector<std::string>>{}),
              (std::vector<std::string>{"a", "b"}));
    // A stored null array reads back as null, the same result an absent key gives.
    EXPECT_EQ(Prefs::Load("null array", std::optional<std::vector<std::string>>{}), std::nullopt);
    const std::vector<Settings> list = Prefs::Load("list", std::vector<Settings>{});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1].Owner, "y");
    EXPECT_EQ(Prefs::Load("dict", std::map<std::string, float>{}),
              (std::map<std::string, float>{{"k", 0.5f}}));
}

TEST_F(PrefsTest, UnreadableCollectionsRaise) {
    Store().SetString("bad", "<ArrayOfInt><int>x</int></ArrayOfInt>");
    EXPECT_THROW(Prefs::Load("bad", std::vector<int>{}), SerializationError);
    EXPECT_THROW(Prefs::Load("bad", std::optional<std::vector<int>>{}), SerializationError);
    Store().SetString("bad", "not base64!");
    EXPECT_THROW(Prefs::Load("bad", std::map<int, int>{}), SerializationError);
}

TEST_F(PrefsTest, ARecordThatCannotBeWrittenRaisesAndLeavesTheKeyAlone) {
    Prefs::SetData("rec", Settings{});
    const std::string before = Store().GetString("rec");
    // The control character cannot appear in XML 1.0, so writing fails. Serialization has to
    // finish before the store is touched, or the old record would be lost.
    EXPECT_THROW(Prefs::SetData("rec", Settings{1, std::string("\x02", 1)}), SerializationError);
    EXPECT_EQ(Store().GetString("rec"), before);
}

// Flushes are seen in the file.
class PrefsFlushTest : public ::testing::Test {
  protected:
    // Leaves one key flushed and another only in memory. A later flush writes the whole store, so
    // the pending key appearing in the file marks that a flush happened. The member order matters
    // here: the directory must exist before the store and file reader take its path.
    PrefsFlushTest() : _store(_dir.Path()), _file(_dir.Path() / KeyValueStore::FILE_NAME) {
        KeyValueStore::SetCurrent(&_store);
        _store.SetInt("kept", 1);
        _store.Save();
        _store.SetInt("pending", 2);
    }
    // The current-store pointer is cleared before the members are destroyed, so it never outlives
    // the store.
    ~PrefsFlushTest() override { KeyValueStore::SetCurrent(nullptr); }

    bool PendingReachedTheFile() const { return _file.Rows().count("pending") == 1; }

    TestSupport::TempDir _dir;
    KeyValueStore _store;
    TestSupport::PrefsFile _file;
};

TEST_F(PrefsFlushTest, DeletingAnAbsentKeyDoesNotFlush) {
    Prefs::Delete("absent");
    // Checked after each wrapper's call, because one flush would hide what the other did.
    EXPECT_FALSE(PendingReachedTheFile());
    HXPrefsUtil::Delete("absent");
    EXPECT_FALSE(PendingReachedTheFile());

    Prefs::Delete("kept");
    // Deleting a key that exists flushes, and takes the unrelated pending write along.
    EXPECT_TRUE(PendingReachedTheFile());
    EXPECT_EQ(_file.Rows().count("kept"), 0u);
}

TEST_F(PrefsFlushTest, TheGlobalDeleteKeyFlushesInAnyCase) {
    ::Prefs::DeleteKey("absent");
    // Unlike the other two deletes, this one flushes even though the key was absent.
    EXPECT_TRUE(PendingReachedTheFile());
}

TEST_F(PrefsFlushTest, OnlyTheGlobalSaveFlushes) {
    HXPrefsUtil::Save("util", Settings{});
    Prefs::SetData("utils", Settings{});
    EXPECT_FALSE(PendingReachedTheFile());
    EXPECT_TRUE(HXPrefsUtil::Check("util"));
    // Reads see the in-memory value before it reaches the file.
    EXPECT_EQ(HXPrefsUtil::Load<Settings>("util")->Volume, 70);

    ::Prefs::Save("global", Settings{5, "g"});
    EXPECT_TRUE(PendingReachedTheFile());
    // The five rows are kept, pending, util, utils and global: one flush also carries the two
    // records saved without one.
    EXPECT_EQ(_file.Rows().size(), 5u);
    EXPECT_EQ(::Prefs::Load<Settings>("global")->Volume, 5);
    EXPECT_TRUE(::Prefs::HasKey("global"));
}

}  // namespace
