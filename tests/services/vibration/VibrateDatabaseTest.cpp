// The vibration table: lookup by key and the authored file.
#include <gtest/gtest.h>

#include "platform/util/DataError.h"
#include "services/vibration/VibrateDatabase.h"

using Utility::Vibrate::VibrateDatabase;

// Checks the vibration table from three sides: built in memory, loaded from its authored file, and
// parsed from a faulty record. Lookup returns a pointer to the entry, or null when no key matches.
TEST(VibrateDatabase, LoadFindsTheFirstEntryWithTheKey) {
    const VibrateDatabase table({{"Short", 1, 0.05f, 0.f}, {"Short", 2, 0.5f, 0.f}, {"Long", 3, 0.4f, 0.1f}});
    ASSERT_NE(table.Load("Short"), nullptr);
    // With two entries named Short, the earlier one wins, so order in the table matters.
    EXPECT_EQ(table.Load("Short")->IosSoundId(), 1);
    EXPECT_FLOAT_EQ(table.Load("Long")->AndroidDelayTime(), 0.1f);
    // Keys are case-sensitive.
    EXPECT_EQ(table.Load("short"), nullptr);
    EXPECT_EQ(table.Load(""), nullptr);
}

TEST(VibrateDatabase, AuthoredTableLoads) {
    const auto table = VibrateDatabase::LoadAsset();
    for (const char* key : {"Short", "Long"}) {
        ASSERT_NE(table.Load(key), nullptr) << key;
        EXPECT_GT(table.Load(key)->AndroidVibrateTime(), 0.f) << key;
    }
}

TEST(VibrateDatabase, EntryFieldsAreChecked) {
    const auto record = Engine::JsonReader::Parse(
        R"({"data": [{"key": "Short", "iosSoundId": 1519, "androidVibrateTime": "0.05", "androidDelayTime": 0}]})",
        "VibrateDatabase.json");
    try {
        VibrateDatabase::FromJson(record);
        // Reached only if parsing accepted the quoted number.
        FAIL() << "no error";
    } catch (const Engine::DataError& error) {
        // The message names the file, the entry's index, the field and both types, so an author
        // can find the bad value.
        EXPECT_STREQ(
            error.what(),
            "VibrateDatabase.json: field 'data[0].androidVibrateTime': expected a number, found a string");
    }
}
