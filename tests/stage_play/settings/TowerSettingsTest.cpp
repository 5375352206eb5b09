// The tower's two table lookups: floor model by level and run camera by runner level, with their fallbacks.
#include <gtest/gtest.h>

#include "stage_play/settings/TowerSettings.h"

namespace {

// Feeds small range tables to the tower's two lookups and compares the answers. Both take the row
// whose range contains the level, with both ends included and in either order, and fall back to
// the last row when none does. An empty table has no last row, so both throw.
TowerSettings WithModels(std::vector<TowerData> datas) {
    TowerSettings settings;
    settings.Datas = std::move(datas);
    return settings;
}

}  // namespace

TEST(TowerSettings, ModelRankLookup) {
    struct Case {
        const char* name;
        std::vector<TowerData> rows;
        int years;
        int rank;
    };
    // Rows read {{end, other end}, rank}. In the level 0 case the first row contains 3 but has
    // rank 0, so the answer is the last row's 4, not the 1 of the second row, which also contains
    // 3.
    const Case cases[] = {
        {"first row containing", {{{1, 2}, 1}, {{3, 5}, 2}}, 2, 1},
        {"second row", {{{1, 2}, 1}, {{3, 5}, 2}}, 3, 2},
        {"no row contains: last row", {{{1, 2}, 1}, {{3, 5}, 2}}, 7, 2},
        {"below every row: last row", {{{1, 2}, 1}, {{3, 5}, 2}}, 0, 2},
        {"ends authored reversed", {{{10, 1}, 3}, {{11, 20}, 4}}, 1, 3},
        {"reversed, upper end", {{{10, 1}, 3}, {{11, 20}, 4}}, 10, 3},
        {"level 0 row skipped for last", {{{1, 9999}, 0}, {{1, 5}, 1}, {{6, 9}, 4}}, 3, 4},
        {"overlap: first row wins", {{{1, 10}, 1}, {{5, 20}, 2}}, 7, 1},
        {"single row", {{{1, 1}, 3}}, 50, 3},
    };
    for (const Case& c : cases) EXPECT_EQ(WithModels(c.rows).FindModelRank(c.years), c.rank) << c.name;
}

TEST(TowerSettings, CameraLookup) {
    TowerSettings settings;
    settings.CameraDatas = {{{1, 4}, 0}, {{9, 5}, 1}, {{10, 20}, 2}};
    struct Case {
        int level;
        int camera;
    };
    // Levels 21 and 0 lie outside the ranges and get the last row's camera 2. Camera 0 is an
    // ordinary answer here, unlike rank 0 above.
    const Case cases[] = {{1, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {21, 2}, {0, 2}};
    for (const Case& c : cases) EXPECT_EQ(settings.FindCameraID(c.level), c.camera) << c.level;
}

TEST(TowerSettings, EmptyTablesHaveNoAnswer) {
    const TowerSettings empty;
    EXPECT_THROW(empty.FindModelRank(1), std::out_of_range);
    EXPECT_THROW(empty.FindCameraID(1), std::out_of_range);
}
