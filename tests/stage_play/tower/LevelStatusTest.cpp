// The level holder: its bounds and the change values its event carries.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "stage_play/tower/IChangeLevel.h"
#include "stage_play/tower/LevelStatus.h"

using Assets::MainGame::InGame::Players::LevelStatus;

namespace {

// Runs one operation per table row on a fresh level holder and checks both the stored level and
// the single event it raised. The helper type supplies the fractional results needed to see how an
// outside level change is rounded.
struct Halving : Assets::MainGame::InGame::FieldObjects::IChangeLevel {
    float CalcLevel(int baseLevel) override { return static_cast<float>(baseLevel) / 2.5f; }
    void SendHitSignal() override {}
};

}  // namespace

TEST(LevelStatusTest, EachOperationSetsTheLevelThenReportsItsChange) {
    // The reported change is not always the difference in level. Raising 9998 by 5 stops at 9999
    // but reports 5, and dropping 3 by 5 stops at 1 but reports -5. Multiplying reports the real
    // difference, 12 - 3 = 9.
    const struct {
        const char* name;
        int start;
        std::function<void(LevelStatus&)> apply;
        int level;
        int change;
    } cases[] = {
        {"raise", 3, [](LevelStatus& s) { s.Raise(4); }, 7, 4},
        {"raise past the limit", 9998, [](LevelStatus& s) { s.Raise(5); }, 9999, 5},
        {"drop", 7, [](LevelStatus& s) { s.Drop(2); }, 5, -2},
        {"drop below one", 3, [](LevelStatus& s) { s.Drop(5); }, 1, -5},
        {"drop to exactly one", 3, [](LevelStatus& s) { s.Drop(2); }, 1, -2},
        {"times", 3, [](LevelStatus& s) { s.RaiseTimes(4); }, 12, 9},
        {"times zero", 3, [](LevelStatus& s) { s.RaiseTimes(0); }, 0, 0},
        {"divide", 9, [](LevelStatus& s) { s.Divide(2); }, 4, -4},
        {"divide by zero", 9, [](LevelStatus& s) { s.Divide(0); }, 0, 0},
        {"change rounds up", 9,
         [](LevelStatus& s) {
             // 9 / 2.5 = 3.6 rounds up to 4, a change of -5.
             Halving h;
             s.ChangeLevel(h);
         },
         4, -5},
        {"change never below one", 2,
         [](LevelStatus& s) {
             // 2 / 2.5 = 0.8 rounds up to 1, a change of -1.
             Halving h;
             s.ChangeLevel(h);
         },
         1, -1},
    };
    for (const auto& c : cases) {
        LevelStatus status(c.start);
        std::vector<std::pair<int, int>> events;
        status.OnLevelChanged.Add([&](int level, int change) { events.emplace_back(level, change); });
        c.apply(status);
        EXPECT_EQ(status.NowLevel(), c.level) << c.name;
        // Stops here when no event came, because the next check reads events[0].
        ASSERT_EQ(events.size(), 1u) << c.name;
        EXPECT_EQ(events[0], std::make_pair(c.level, c.change)) << c.name;
    }
}
