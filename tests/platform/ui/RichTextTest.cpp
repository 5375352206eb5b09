// Rich-text markup into lines of runs, and the labels that hold it.
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldLabel.h"
#include "support/UiFixture.h"

using namespace Engine;

namespace {

// Checks how markup text turns into lines of styled runs, first through the parser alone and then
// through the two components that show such text. Parsed lines are flattened into a compact
// string, so a whole layout can be compared with one literal. The component test changes settings
// between reads and expects the next read to reflect them.
const Color RED{1.f, 0.f, 0.f, 1.f};

std::string Describe(const std::vector<TextLine>& lines) {
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The separator is written even around an empty line, which is why a blank line shows as
        // two slashes with nothing between them.
        if (i > 0) out += " / ";
        for (const TextRun& run : lines[i]) {
            out += "[" + run.text;
            // Red alone stands for the colour, scaled to 0..255 and rounded; green, blue and alpha
            // do not show in the result.
            if (run.color) out += " c" + std::to_string(static_cast<int>(run.color->r * 255.f + 0.5f));
            out += " s" + std::to_string(static_cast<int>(run.size));
            if (run.bold) out += " b";
            out += "]";
        }
    }
    return out;
}

}  // namespace

TEST(RichTexts, MarkupBecomesRuns) {
    struct Case {
        const char* text;
        const char* runs;
    };
    // Sizes nest: +10 on the base 40 gives 50, and 50% inside it gives 25. In the last case the
    // bold tag closes while the colour opened after it stays in force, so y is still red.
    const Case cases[] = {
        {"plain", "[plain s40]"},
        {"a<color=red>b</color>c", "[a s40][b c255 s40][c s40]"},
        {"<b>x<size=60>y</size></b>z", "[x s40 b][y s60 b][z s40]"},
        {"<size=+10>a<size=50%>b</size></size>", "[a s50][b s25]"},
        {"<color=#FF000080>half</color>", "[half c255 s40]"},
        {"<COLOR=\"Red\">q</color>", "[q c255 s40]"},
        {"one\ntwo\n\nfour", "[one s40] / [two s40] /  / [four s40]"},
        // Tags that do not parse stay as written.
        {"<i>x</b>y</color><color=nope>z", "[<i>x</b>y</color><color=nope>z s40]"},
        {"a < b", "[a < b s40]"},
        {"<size=big>x", "[<size=big>x s40]"},
        {"<b><color=red>x</b>y", "[x c255 s40 b][y c255 s40]"},
    };
    for (const Case& c : cases) EXPECT_EQ(Describe(RichText::Parse(c.text, 40.f, false)), c.runs) << c.text;
}

TEST(RichTexts, Colours) {
    EXPECT_EQ(RichText::ParseColor("red"), RED);
    // Three digits are the short form of six, and eight carry alpha last. Seven digits, a non-hex
    // digit or a longer word that starts with a known name give no colour.
    EXPECT_EQ(RichText::ParseColor("#f00"), RED);
    EXPECT_EQ(RichText::ParseColor("#ff0000"), RED);
    EXPECT_EQ(RichText::ParseColor("#FF000000"), (Color{1.f, 0.f, 0.f, 0.f}));
    EXPECT_EQ(RichText::ParseColor("#0000ff8"), std::nullopt);
    EXPECT_EQ(RichText::ParseColor("#gg0000"), std::nullopt);
    EXPECT_EQ(RichText::ParseColor("reddish"), std::nullopt);
}

class Labels : public UiFixture {};

TEST_F(Labels, TextLaysOutAgainAfterChanges) {
    GameObject& canvas = MakeCanvas();
    auto& text = MakeElement("Coins", canvas, {0.f, 0.f}, {300.f, 80.f}).AddComponent<Text>();
    text.SetText("<color=yellow>1.5</color>K");
    EXPECT_EQ(text.PlainText(), "1.5K");
    EXPECT_EQ(text.Lines()[0].size(), 2u);
    text.SetBold(true);
    text.SetFontSize(50.f);
    EXPECT_TRUE(text.Lines()[0][1].bold);
    EXPECT_EQ(text.Lines()[0][1].size, 50.f);
    // With markup off the tags are ordinary characters, so the two runs become one.
    text.SetRichTextEnabled(false);
    EXPECT_EQ(text.PlainText(), "<color=yellow>1.5</color>K");
    EXPECT_EQ(text.Lines()[0].size(), 1u);
    EXPECT_THROW(text.SetFontSize(0.f), std::invalid_argument);

    auto& label = GameObject::Create("Level").AddComponent<WorldLabel>();
    label.SetText("Lv.<b>3</b>");
    label.SetSize(0.5f);
    // Describe cuts the size to a whole number, so 0.5 reads as s0.
    EXPECT_EQ(Describe(label.Lines()), "[Lv. s0][3 s0 b]");
    EXPECT_TRUE(label.FacesCamera());
}
