// The player's saved record: defaults, stored forms of every field, loading what a store holds.
#include "progress/UserData.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Debug.h"
#include "support/PrefsFile.h"
#include "support/StoreFixture.h"
#include "support/TempDir.h"

namespace {

using Engine::KeyValueStore;
using TestSupport::PrefsRow;

// Saves the static player record to a key-value store, loads it back, and checks the key, type and
// text each field is stored under. The fields belong to the class and not to an object, so values
// set by one test would still be there in the next; this puts them all back first. Later tests
// cover odd stored input, the log lines, keys with an extra segment, and a second record type with
// other kinds of field.
void ResetUserData() {
    User::Data::Coin = 0;
    User::Data::GachaCoin = 0;
    User::Data::StageID = 1;
    User::Data::PrevStageID = 0;
    User::Data::StartingLevel = 2;
    User::Data::MoneyExchangeRate = 2;
    User::Data::IsSoundActive = true;
    User::Data::IsVibrationActive = true;
    User::Data::HighScore = 0;
    User::Data::Lv = {1, 1, 1};
    User::Data::SaveStageID = -1;
    User::Data::StartLv = 1;
    User::Data::StartStaminaLv = 1;
    User::Data::StartCoinLv = 1;
    User::Data::LastQuitDateTime = "01/01/0001 00:00:00";
}

// Lists the same values as ResetUserData, so a changed default has to be edited in both places.
// Exact float comparison is fine here because the values are small whole numbers.
bool HoldsDefaults() {
    using D = User::Data;
    return D::Coin == 0 && D::GachaCoin == 0 && D::StageID == 1 && D::PrevStageID == 0 &&
           D::StartingLevel == 2 && D::MoneyExchangeRate == 2 && D::IsSoundActive && D::IsVibrationActive &&
           D::HighScore == 0 && D::Lv == std::vector<float>{1, 1, 1} && D::SaveStageID == -1 &&
           D::StartLv == 1 && D::StartStaminaLv == 1 && D::StartCoinLv == 1 &&
           D::LastQuitDateTime == "01/01/0001 00:00:00";
}

// The base fixture is built before this constructor body runs, so each test starts with its store
// set up and the record at its defaults.
class UserDataTest : public TestSupport::StoreFixture {
  protected:
    UserDataTest() { ResetUserData(); }
};

TEST(UserDataDefaultsTest, AnUntouchedRecordHoldsTheFreshInstallValues) {
    // Re-run in a new process, where no other test has touched the static fields yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child process hands the answer back as its exit status, 0 for a match. ResetUserData is
    // deliberately not called, as it would hide a wrong initial value in the class itself.
    EXPECT_EXIT(std::exit(HoldsDefaults() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST(UserDataDefaultsTest, TheFirstSaveWritesFifteenEntriesInTheirStoredForms) {
    TestSupport::TempDir dir;
    KeyValueStore store(dir.Path());
    KeyValueStore::SetCurrent(&store);
    ResetUserData();
    User::Data::StaticSave();

    // Each row is the key, then the declared type, the database storage type and the value as
    // text. Booleans go in as the integers 1 and 0, and the list becomes one comma-joined string
    // under a key ending in _key.
    const std::map<std::string, PrefsRow> expected{
        {"User+Data_Coin", {"float", "real", "0.0"}},
        {"User+Data_GachaCoin", {"float", "real", "0.0"}},
        {"User+Data_StageID", {"int", "integer", "1"}},
        {"User+Data_PrevStageID", {"int", "integer", "0"}},
        {"User+Data_StartingLevel", {"int", "integer", "2"}},
        {"User+Data_MoneyExchangeRate", {"float", "real", "2.0"}},
        {"User+Data_IsSoundActive", {"int", "integer", "1"}},
        {"User+Data_IsVibrationActive", {"int", "integer", "1"}},
        {"User+Data_HighScore", {"int", "integer", "0"}},
        {"User+Data_Lv_key", {"string", "text", "1,1,1"}},
        {"User+Data_SaveStageID", {"int", "integer", "-1"}},
        {"User+Data_StartLv", {"int", "integer", "1"}},
        {"User+Data_StartStaminaLv", {"int", "integer", "1"}},
        {"User+Data_StartCoinLv", {"int", "integer", "1"}},
        {"User+Data_LastQuitDateTime", {"string", "text", "01/01/0001 00:00:00"}},
    };
    // Read from the file: StaticSave flushes.
    EXPECT_EQ(TestSupport::PrefsFile(dir.Path() / KeyValueStore::FILE_NAME).Rows(), expected);
    // The list has no entry under its plain field name, only under the one with the suffix.
    EXPECT_FALSE(store.HasKey("User+Data_Lv"));
    // The store is a local object, so the current-store pointer is cleared before it goes out of
    // scope.
    KeyValueStore::SetCurrent(nullptr);
}

TEST_F(UserDataTest, LoadsBackEverySavedValue) {
    // Below 2^24 (16777216) a float holds every whole number exactly, so this value can be
    // compared with EXPECT_EQ after the round trip.
    User::Data::Coin = 1234567.f;
    User::Data::StageID = 42;
    User::Data::IsVibrationActive = false;
    User::Data::Lv = {2, 0.5f, 3};
    User::Data::LastQuitDateTime = "03/05/2024 07:08:09";
    User::Data::StaticSave();
    EXPECT_FALSE(Store().HasPendingWrites());

    // Wipes the values in memory, so what is checked below can only have come from the store.
    ResetUserData();
    User::Data::StaticLoad();
    EXPECT_EQ(User::Data::Coin, 1234567.f);
    EXPECT_EQ(User::Data::StageID, 42);
    EXPECT_FALSE(User::Data::IsVibrationActive);
    EXPECT_EQ(User::Data::Lv, (std::vector<float>{2, 0.5f, 3}));
    EXPECT_EQ(User::Data::LastQuitDateTime, "03/05/2024 07:08:09");
    EXPECT_EQ(Store().GetString("User+Data_Lv_key"), "2,0.5,3");
}

TEST_F(UserDataTest, FieldsWithoutEntriesKeepTheirValues) {
    Store().SetInt("User+Data_StageID", 7);
    // Differs from the default 0, so a load that reset fields without an entry would show up.
    User::Data::Coin = 50;
    User::Data::StaticLoad();
    EXPECT_EQ(User::Data::StageID, 7);
    EXPECT_EQ(User::Data::Coin, 50);
    // With the two altered fields put back by hand, HoldsDefaults proves that the load left all
    // the others alone.
    User::Data::StageID = 1;
    User::Data::Coin = 0;
    EXPECT_TRUE(HoldsDefaults());
}

TEST_F(UserDataTest, AnyNonZeroIntegerIsTrue) {
    for (const auto& [stored, expected] : {std::pair{2, true}, {-1, true}, {0, false}}) {
        Store().SetInt("User+Data_IsVibrationActive", stored);
        User::Data::StaticLoad();
        EXPECT_EQ(User::Data::IsVibrationActive, expected) << stored;
    }
}

TEST_F(UserDataTest, ListTextLoadsPieceByPiece) {
    // Pieces are split at commas and read one by one. In "2,x,3.5,,-4" the unreadable x and the
    // empty piece each become 0 and keep their place, so five pieces give five numbers. Spaces
    // around a number are accepted, and so is an exponent: 1e2 loads as 100.
    const std::pair<const char*, std::vector<float>> cases[] = {
        {"", {}},
        {"7", {7}},
        {"2,x,3.5,,-4", {2, 0, 3.5f, 0, -4}},
        {" 1 ,1e2", {1, 100}},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        // Starts from two other values, so a load that appended to the list, or left it untouched,
        // would fail.
        User::Data::Lv = {9, 9};
        Store().SetString("User+Data_Lv_key", text);
        User::Data::StaticLoad();
        EXPECT_EQ(User::Data::Lv, expected);
    }
}

TEST_F(UserDataTest, WritesItsDebugLines) {
    Engine::LogCapture log;
    User::Data::StaticSave();
    User::Data::StaticLoad();
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) lines.push_back(line.text);
    // Compares the whole log in order, so an additional line fails too. Saving reports the key
    // prefix and then the list's text; loading reports only the prefix.
    EXPECT_EQ(lines, (std::vector<std::string>{"save data key : User+Data_",
                                               "<color=yellow>User+Data_Lv_key, 1,1,1</color>",
                                               "load data key : User+Data_"}));
}

TEST_F(UserDataTest, AnExtraSegmentGoesBetweenTypeAndFieldName) {
    User::Data::StageID = 3;
    User::Data::StaticSetData("slot2");
    // The segment sits between the type and the field: User+Data, slot2 and StageID are joined by
    // underscores.
    EXPECT_EQ(Store().GetInt("User+Data_slot2_StageID"), 3);
    EXPECT_EQ(Store().GetString("User+Data_slot2_Lv_key"), "1,1,1");
    EXPECT_FALSE(Store().HasKey("User+Data_StageID"));
    // StaticSetData leaves its writes pending, whereas StaticSave flushes them.
    EXPECT_TRUE(Store().HasPendingWrites());
}

// High is 5 although it is second in the list, so the stored number shows that the enum's value is
// used and not its position.
enum class Rank { Low = 1, High = 5 };

struct OtherRecord : User::DataUtil<OtherRecord> {
    static inline long long Big = 0;
    static inline std::vector<int> Counts{};
    static inline Rank Level = Rank::Low;
    static inline double Unsupported = 0.25;

    // Ties each stored name to the address of its static member. A field left out of this table
    // would be neither saved nor loaded.
    static constexpr auto Fields() {
        using Engine::Field;
        return Engine::FieldTable("User+OtherRecord", Field("Big", &Big), Field("Counts", &Counts),
                                  Field("Level", &Level), Field("Unsupported", &Unsupported));
    }
};

TEST_F(UserDataTest, OtherKindsUseTheirOwnSlotsAndUnsupportedOnesAreSkipped) {
    // This is 2^53 + 1, which a double cannot hold (it would round to 9007199254740992), so the
    // exact text proves that the value never passes through one.
    OtherRecord::Big = 9007199254740993;
    OtherRecord::Counts = {1, -2};
    OtherRecord::Level = Rank::High;
    OtherRecord::StaticSetData();
    EXPECT_EQ(Store().GetString("User+OtherRecord_Big"), "9007199254740993");
    EXPECT_EQ(Store().GetString("User+OtherRecord_Counts_key"), "1,-2");
    EXPECT_EQ(Store().GetInt("User+OtherRecord_Level"), 5);
    EXPECT_FALSE(Store().HasKey("User+OtherRecord_Unsupported"));

    // 1.5 is not a whole number, so that piece loads as 0 while 3 and 4 keep their places.
    Store().SetString("User+OtherRecord_Counts_key", "3,1.5,4");
    // Text that is no number leaves a single field at its old value, unlike a bad list piece,
    // which turns into 0.
    Store().SetString("User+OtherRecord_Big", "lots");
    // Even with an entry under its key, the unsupported field is not read and stays at 0.25.
    Store().SetFloat("User+OtherRecord_Unsupported", 1);
    OtherRecord::StaticLoad();
    EXPECT_EQ(OtherRecord::Counts, (std::vector<int>{3, 0, 4}));
    EXPECT_EQ(OtherRecord::Big, 9007199254740993);
    EXPECT_EQ(OtherRecord::Unsupported, 0.25);
}

}  // namespace
