// The preference editor: each type's slot, rounding half to even, clamping, blank keys, log lines.
#include "shell/prefs/PrefsCustomizer.h"

#include <gtest/gtest.h>

#include "platform/core/Debug.h"
#include "support/StoreFixture.h"

namespace {

using HXUL::Utils::PrefsCustomizer;
using HXUL::Utils::PrefsKeyElement;
using HXUL::Utils::PrefsType;

using PrefsCustomizerTest = TestSupport::StoreFixture;

// Fills a list of key elements, saves it, and compares what lands in the store's int, float and
// string slots. An element carries a type, a number, a text and a range, and the type decides
// which of them count. Save writes and flushes, Load copies stored values back into the elements,
// and both pass over blank keys.
TEST_F(PrefsCustomizerTest, IntsRoundHalfToEvenAndRangesClampFirst) {
    struct Case {
        PrefsType type;
        float value;
        int expected;
    };
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, while 2.5001 is past the half
    // and gives 3. A value too large for an int, such as 1e20, stops at the int maximum.
    const Case cases[] = {
        {PrefsType::IntRange, 2.5f, 2}, {PrefsType::IntRange, 3.5f, 4},  {PrefsType::IntRange, 12.f, 10},
        {PrefsType::IntRange, -3.f, 0}, {PrefsType::IntRange, 9.5f, 10}, {PrefsType::Int, 12.f, 12},
        {PrefsType::Int, -2.5f, -2},    {PrefsType::Int, -3.5f, -4},     {PrefsType::Int, 0.5f, 0},
        {PrefsType::Int, 2.4999f, 2},   {PrefsType::Int, 2.5001f, 3},    {PrefsType::Int, 1e20f, 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " " << c.value);
        PrefsCustomizer customizer;
        // The range 0 to 10 is given to plain Int cases as well, so 12 staying 12 there, but
        // becoming 10 for IntRange, shows which type obeys it.
        customizer.Elements = {{"k", c.type, c.value, "", 0.f, 10.f}};
        customizer.Save();
        EXPECT_EQ(Store().GetInt("k"), c.expected);
    }
}

TEST_F(PrefsCustomizerTest, SavesEachTypeInItsSlotAndLoadsItBack) {
    PrefsCustomizer customizer;
    customizer.Elements = {
        {"i", PrefsType::Int, 3.f, "", 0.f, 1.f},
        {"f", PrefsType::Float, 7.25f, "", 0.f, 1.f},
        {"fr", PrefsType::FloatRange, 7.25f, "", 0.f, 1.f},
        {"s", PrefsType::String, 0.f, "text", 0.f, 1.f},
    };
    Engine::LogCapture log;
    customizer.Save();
    EXPECT_FALSE(Store().HasPendingWrites());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Debug, "Prefs Saved."));
    EXPECT_EQ(Store().GetInt("i"), 3);
    EXPECT_EQ(Store().GetFloat("f"), 7.25f);
    // The same 7.25 is clamped to 1 because this type honours its range.
    EXPECT_EQ(Store().GetFloat("fr"), 1.f);
    EXPECT_EQ(Store().GetString("s"), "text");

    // Spoils the in-memory values so that the checks after Load cannot pass on leftovers.
    for (PrefsKeyElement& element : customizer.Elements) {
        element.NumericValue = -1;
        element.StringValue.clear();
    }
    customizer.Load();
    EXPECT_EQ(customizer.Elements[0].NumericValue, 3.f);
    EXPECT_EQ(customizer.Elements[1].NumericValue, 7.25f);
    EXPECT_EQ(customizer.Elements[2].NumericValue, 1.f);
    EXPECT_EQ(customizer.Elements[3].StringValue, "text");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Debug, "Prefs Loaded"));
}

TEST_F(PrefsCustomizerTest, BlankKeysAreSkippedWithAWarning) {
    PrefsCustomizer customizer;
    customizer.Elements = {
        {"", PrefsType::Int, 1.f}, {" \t\u3000", PrefsType::String, 0.f, "x"}, {"ok", PrefsType::Int, 2.f}};
    Engine::LogCapture log;
    customizer.Save();
    customizer.Load();
    // Two blank keys, one empty and one made only of whitespace including the ideographic space,
    // are each reported by Save and again by Load, making four.
    EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 4);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "PrefsCustomizer: キーが未設定の項目があります。"));
    EXPECT_EQ(Store().GetInt("ok"), 2);
    EXPECT_FALSE(Store().HasKey(""));
}

}  // namespace
