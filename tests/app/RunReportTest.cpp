// The margin the bot's run lines carry: what the tower brought over what the giant took.
#include <gtest/gtest.h>

#include "app/autoplay/RunReport.h"

using App::RunReport;

TEST(RunReport, MarginWeighsTheSoldiersLostAndGivesTheShareTakenInALoss) {
    // A level-4 soldier is worth ten of level 1.
    const RunReport report([](int level) { return level == 4 ? 10.0 : 1.0; });
    struct Case {
        const char* name;
        // Soldiers by level, starting with level 1, so {0, 0, 0, 6} is six of level 4.
        RunReport::Counts atGoal;
        RunReport::Counts unlaunched;
        RunReport::Counts standing;
        float hp;
        double margin;
    };
    // A win divides the worth at the goal by the worth lost, which leaves out the unlaunched and
    // the standing: 60 / (60 - 30) = 2, and 90 / (90 - 30 - 30) = 3. With nothing lost the divisor
    // is the cheapest soldier sent, 33 / 1. A loss gives the share of health taken, 1 - 25 / 100 =
    // 0.75.
    const std::vector<Case> cases = {
        {"won with half the worth left", {0, 0, 0, 6}, {0, 0, 0, 3}, {}, 0.f, 2.0},
        {"soldiers still standing were not lost", {0, 0, 0, 9}, {0, 0, 0, 3}, {0, 0, 0, 3}, 0.f, 3.0},
        {"the weak ones left count for little", {3, 0, 0, 3}, {3, 0, 0, 0}, {}, -2.f, 33.0 / 30.0},
        {"won with everything launched and lost", {0, 3, 0, 0}, {}, {}, 0.f, 1.0},
        {"nothing lost counts the cheapest soldier sent", {3, 0, 0, 3}, {}, {3, 0, 0, 3}, 0.f, 33.0},
        {"lost with a quarter of the giant standing", {0, 0, 0, 3}, {}, {}, 25.f, 0.75},
        {"lost on the road", {}, {}, {}, 100.f, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(report.Margin(c.atGoal, c.unlaunched, c.standing, c.hp, 100.f), c.margin) << c.name;
    // 60 / (60 - 30 - 10) gives the margin of 3.00.
    EXPECT_EQ(report.ResultLine(3, true, {0, 0, 0, 6}, {0, 0, 0, 3}, {0, 0, 0, 1}, 0.f, 100.f),
              "autoplay result: stage 3 won giant 0.0/100.0 margin 3.00 unlaunched 0,0,0,3 standing 0,0,0,1");
}
