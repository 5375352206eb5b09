// Coin short forms, number formats, level labels and the ratio holder.
#include <gtest/gtest.h>

#include <limits>

#include "shell/screens/ScreenFixture.h"
#include "shell/screens/general/CoinView.h"
#include "shell/screens/general/LevelView.h"
#include "shell/screens/general/NumberFormat.h"
#include "shell/screens/general/Progress01.h"

using UITemplate::Scripts::General::CoinView;
using UITemplate::Scripts::General::LevelView;
using UITemplate::Scripts::General::NumberFormat;
using UITemplate::Scripts::General::Progress01;

// Covers the conversions from numbers to display text, then the two views that write such text
// into a label. ShortForm picks a unit by size and applies the format to the scaled amount,
// NumberFormat fixes the digits and the rounding, and Progress01 forces a ratio into 0 to 1. The
// views get their Engine::Text when they are added, and CoinView must cope with that text being
// destroyed before it.
TEST(CoinView, ShortForms) {
    struct Case {
        float amount;
        const char* format;
        const char* shown;
    };
    // A unit is taken only above its limit, so 1e6 still counts in thousands and gives 1000.0K.
    // Negative amounts are below every limit and stay whole: -5000. With an empty format the
    // digits are kept, as in 1.234K.
    const Case cases[] = {
        {0.f, "F1", "0"},
        {999.f, "F1", "999"},
        // Comparisons are strict: exactly a thousand is not yet 1K, and small amounts ignore the format.
        {1000.f, "F1", "1000"},
        {999.6f, "F1", "1000"},
        {1001.f, "F1", "1.0K"},
        {1500.f, "F1", "1.5K"},
        {1500.f, "", "1.5K"},
        {1234.f, "", "1.234K"},
        {2.5e6f, "F1", "2.5M"},
        {1e6f, "F1", "1000.0K"},
        {3.2e9f, "F1", "3.2G"},
        {4.5e12f, "F0", "5T"},
        {2e15f, "F1", "2.0P"},
        {-5000.f, "F1", "-5000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CoinView::ShortForm(c.amount, c.format), c.shown) << c.amount << " " << c.format;
    }
}

TEST(NumberFormat, FixedPointRoundsHalvesAwayFromZero) {
    // 2.25 and 2.5 are exact in binary, so these are true halves. Rounding to even would give 2.2
    // and 2 instead.
    EXPECT_EQ(NumberFormat::Format(2.25f, "F1"), "2.3");
    EXPECT_EQ(NumberFormat::Format(-2.25f, "F1"), "-2.3");
    EXPECT_EQ(NumberFormat::Format(2.5f, "F0"), "3");
    EXPECT_EQ(NumberFormat::Format(0.05f, "F3"), "0.050");
    EXPECT_EQ(NumberFormat::Format(7.f, ""), "7");
    // Another letter than F and the precision 12 are both refused with an exception; neither falls
    // back to a default format.
    EXPECT_THROW(NumberFormat::Format(1.f, "N2"), std::invalid_argument);
    EXPECT_THROW(NumberFormat::Format(1.f, "F12"), std::invalid_argument);
}

TEST(Progress01, ClampsIntoUnitRange) {
    EXPECT_FLOAT_EQ(Progress01(-0.5f).Value(), 0.f);
    EXPECT_FLOAT_EQ(Progress01(0.25f).Value(), 0.25f);
    EXPECT_FLOAT_EQ(Progress01(7.f).Value(), 1.f);
    // NaN fails every comparison and could slip through a plain clamp, so its result of 0 is
    // pinned here.
    EXPECT_FLOAT_EQ(Progress01(std::numeric_limits<float>::quiet_NaN()).Value(), 0.f);
}

class DisplayLabels : public ScreenFixture {};

TEST_F(DisplayLabels, CoinAndLevelViewsWriteTheirLabels) {
    auto& coinText = MakeElement("Coins", Canvas(), {0.f, 0.f}, {300.f, 80.f}).AddComponent<Engine::Text>();
    auto& coins = coinText.GetGameObject().AddComponent<CoinView>(&coinText);
    coins.Output(1500.f, "F1");
    EXPECT_EQ(coinText.GetText(), "1.5K");

    auto& levelText = MakeElement("Level", Canvas(), {0.f, 0.f}, {300.f, 80.f}).AddComponent<Engine::Text>();
    auto& level = levelText.GetGameObject().AddComponent<LevelView>(&levelText, "Lv.");
    // The fraction is cut towards zero: 3.9 gives 3, and -1.5 gives -1 where rounding down would
    // give -2.
    level.Output(3.9f);
    EXPECT_EQ(levelText.GetText(), "Lv.3");
    level.Output(-1.5f);
    EXPECT_EQ(levelText.GetText(), "Lv.-1");
    // 3e20 is beyond a 64-bit integer, so the level cannot simply be cast to one. Only the first
    // digit is checked, since a float does not hold the number exactly; rfind from position 0
    // matches at the start alone.
    level.Output(3e20f);
    EXPECT_EQ(levelText.GetText().rfind("Lv.3", 0), 0u);

    // A display whose label is gone writes nothing and does not fail.
    Engine::DestroyImmediate(&coinText);
    coins.Output(5.f, "F1");
}
