// Text shaping picks the font that has each character, so Japanese shows in the CJK fallback.
#include "render/text/TextShaper.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Render::FontSet;
using Render::TextShaper;

// Checks the way from UTF-8 text to placed glyphs: bytes are decoded to code points, and each
// character is then drawn from a font that has it. Malformed input is replaced and not dropped,
// and one string may use several fonts.
TEST(TextShaperTest, DecodesUtf8AndReplacesMalformedBytes) {
    // A sequence cut short gives one replacement character per leftover byte, so two bytes make
    // two. The literal holding \xff is split because a hex escape would otherwise take in the b
    // that follows.
    const struct {
        const char* text;
        std::u32string expected;
    } cases[] = {
        {"Lv 12", U"Lv 12"},
        {"ゴール", U"ゴール"},
        {"\xe2\x97\x8f", U"\u25CF"},
        {"a\xff"
         "b",
         U"a\uFFFDb"},
        {"\xe3\x81", U"\uFFFD\uFFFD"},
        {"\xf0\x9f\x8e\xae", U"\U0001F3AE"},
    };
    for (const auto& c : cases) EXPECT_EQ(TextShaper::Decode(c.text), c.expected) << c.text;
}

class ShapingTest : public ::testing::Test {
  protected:
    std::set<FontSet::Font> FontsOf(const TextShaper::Shaped& shaped) {
        std::set<FontSet::Font> fonts;
        for (const auto& glyph : shaped.glyphs) {
            fonts.insert(glyph.font);
            // Glyph index 0 is a font's missing-character box, so the chosen font must really
            // contain the character.
            EXPECT_NE(glyph.index, 0u) << "a missing-glyph box";
        }
        return fonts;
    }

    FontSet fonts;
    // Built from fonts, so it has to be declared after it: members are initialised in order of
    // declaration.
    TextShaper shaper{fonts};
};

TEST_F(ShapingTest, LatinUsesDejaVuInItsWeight) {
    const auto& regular = shaper.Shape("STAGE 3", 32, false);
    // One glyph for each of the seven characters, the space included.
    EXPECT_EQ(regular.glyphs.size(), 7u);
    EXPECT_EQ(FontsOf(regular), std::set{FontSet::REGULAR});
    EXPECT_EQ(FontsOf(shaper.Shape("STAGE 3", 32, true)), std::set{FontSet::BOLD});
    // Advances grow with the size.
    EXPECT_GT(shaper.Shape("STAGE 3", 64, false).advance, regular.advance * 1.8f);
}

TEST_F(ShapingTest, JapaneseFallsBackToTheCjkFontWithinOneText) {
    const auto& mixed = shaper.Shape("Lv ステージ", 32, false);
    EXPECT_EQ(FontsOf(mixed), (std::set{FontSet::REGULAR, FontSet::FALLBACK}));
    // Pen positions run forward across the font change.
    for (std::size_t i = 1; i < mixed.glyphs.size(); ++i) EXPECT_GT(mixed.glyphs[i].x, mixed.glyphs[i - 1].x);
}

}  // namespace
