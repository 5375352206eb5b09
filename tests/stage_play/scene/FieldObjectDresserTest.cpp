// The labels of a gate pair, sized to their own panels, never meet whatever their texts say.
#include "stage_play/scene/FieldObjectDresser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "shell/screens/general/TextMetrics.h"
#include "stage_construction/files/FieldObjectReader.h"
#include "stage_play/field/Gate.h"

namespace {

using Assets::MainGame::InGame::FieldObjects::Gate;
using Assets::MainGame::InGame::Stages::FieldObjectReader;
using Assets::MainGame::Scene::FieldObjectDresser;
using UITemplate::Scripts::General::TextMetrics;

// Measures the texts of a gate pair at the size the dresser picks for them and checks that a gap
// is left between the two. The widths come from text advances alone, so no scene is built.
struct Label {
    GameParams::BuffType type;
    float value;
};

// A text of two lines is as wide as its wider line, so the lines are measured apart and the larger
// advance is scaled by the size.
float HalfWidth(const Label& label) {
    const bool years = label.type == GameParams::BuffType::LEVEL;
    const std::string text = Gate::BuffText(label.type, label.value);
    const float size = FieldObjectDresser::GateLabelSize(text, years ? 0.55f : 0.8f);
    // Without a line break find gives npos, which min turns into the length. For "+3F" the cut is
    // 3 and the second part starts at min(4, 3) = 3, an empty rest; a start past the end would
    // make substr throw.
    const std::size_t cut = std::min(text.find('\n'), text.size());
    const float widest =
        std::max(TextMetrics::Advance(std::string_view(text).substr(0, cut), true),
                 TextMetrics::Advance(std::string_view(text).substr(std::min(cut + 1, text.size())), true));
    return widest * size / 2.f;
}

TEST(FieldObjectDresserTest, TheLabelsOfAPairKeepAGapWhateverTheirTexts) {
    const Label labels[] = {{GameParams::BuffType::FLOOR, 3.f},   {GameParams::BuffType::FLOOR, -1.f},
                            {GameParams::BuffType::FLOOR, 100.f}, {GameParams::BuffType::LEVEL, 5.f},
                            {GameParams::BuffType::LEVEL, -20.f}, {GameParams::BuffType::FLOOR, 0.f}};
    const float spacing = 2.f * FieldObjectReader::GATE_OFFSET;
    // Runs all 36 ordered pairs, a text beside itself included.
    for (const Label& left : labels) {
        for (const Label& right : labels) {
            EXPECT_GE(spacing - HalfWidth(left) - HalfWidth(right), 0.4f)
                << Gate::BuffText(left.type, left.value) << " | " << Gate::BuffText(right.type, right.value);
        }
    }
}

TEST(FieldObjectDresserTest, AShortLabelKeepsItsPreferredSize) {
    // The second argument is an upper bound: a text that fits keeps it, a wider one is shrunk.
    EXPECT_FLOAT_EQ(FieldObjectDresser::GateLabelSize("-1F", 0.6f), 0.6f);
    EXPECT_LT(FieldObjectDresser::GateLabelSize("+3F", 0.8f), 0.8f);
}

}  // namespace
