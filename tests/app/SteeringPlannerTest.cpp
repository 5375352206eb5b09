// The good player's steering: the better gate of a pair, clear of hazards, and the next row in mind.
#include <gtest/gtest.h>

#include "app/autoplay/SteeringPlanner.h"

using namespace App;
using Assets::MainGame::InGame::Stages::TowerEstimate;

namespace {

// Floors count most, then their levels.
double Strength(const TowerEstimate& tower) {
    // A floor scores 100 plus its years, so floors of 5 and 5 years make 210, and fewer than a
    // hundred extra years on one floor weigh less than a new floor.
    double total = 0.0;
    for (const auto years : tower.Years()) total += 100.0 + years;
    return total;
}

// Reach counts to both sides of the middle: gates at -1 and 1 cover -1.9 to -0.1 and 0.1 to 1.9,
// leaving a gap of 0.2 between them. The bounds in the cases below come from these sums.
SeenObject Gate(float ahead, float side, SeenObject::GateType type, float value) {
    SeenObject gate;
    gate.kind = SeenObject::Kind::GATE;
    gate.ahead = ahead;
    gate.side = side;
    gate.reach = 0.9f;
    gate.gateType = type;
    gate.value = value;
    return gate;
}

// The wider reach of 1.1 means a hazard at side 1 is cleared from -0.1 leftwards, and one at 0
// from -1.1.
SeenObject Hazard(SeenObject::Kind kind, float ahead, float side) {
    SeenObject hazard;
    hazard.kind = kind;
    hazard.ahead = ahead;
    hazard.side = side;
    hazard.reach = 1.1f;
    return hazard;
}

constexpr auto FLOOR = SeenObject::GateType::FLOOR;
constexpr auto LEVEL = SeenObject::GateType::LEVEL;

}  // namespace

TEST(SteeringPlanner, TakesTheBetterGateAndKeepsClearOfHazards) {
    // One planner runs through all the cases, so a choice wrongly held over from one case can
    // spoil the next.
    const SteeringPlanner planner(Strength);
    const TowerEstimate tower({5, 5}, 2);
    struct Case {
        const char* name;
        std::vector<SeenObject> seen;
        float current;
        float low;
        float high;
    };
    // Each case gives the offset steered from and the range the choice must fall in. With gates at
    // -0.5 and 0.5 the right one begins at -0.4, so the left one is taken alone only from -0.4
    // outwards.
    const std::vector<Case> cases = {
        {"right gate adds more floors", {Gate(8, -1, FLOOR, 1), Gate(8, 1, FLOOR, 3)}, 0.f, 0.1f, 1.6f},
        {"left gate adds more floors", {Gate(8, -1, FLOOR, 4), Gate(8, 1, FLOOR, -2)}, 0.f, -1.6f, -0.1f},
        {"a floor outweighs a few years", {Gate(8, -1, LEVEL, 5), Gate(8, 1, FLOOR, 1)}, -1.f, 0.1f, 1.6f},
        {"a lone losing gate is passed by", {Gate(8, 0, FLOOR, -1)}, -0.2f, -1.6f, -0.9f},
        {"an obstacle on the right", {Hazard(SeenObject::Kind::OBSTACLE, 6, 1)}, 1.f, -1.6f, -0.1f},
        {"a bomb in the middle, already left", {Hazard(SeenObject::Kind::BOMB, 6, 0)}, -1.4f, -1.6f, -1.1f},
        {"nothing ahead keeps the offset", {Gate(30, 1, FLOOR, 3)}, 0.3f, 0.3f, 0.3f},
        {"touching both gates counts the worse",
         {Gate(8, -0.5f, FLOOR, 3), Gate(8, 0.5f, LEVEL, 5)},
         0.f,
         -1.6f,
         -0.4f},
        {"a passed pair no longer counts", {Gate(-2, -1, FLOOR, 5), Gate(5, 1, FLOOR, 2)}, -1.f, 0.1f, 1.6f},
        {"the nearer row first",
         {Gate(12, -1, FLOOR, 5), Gate(4, 1, FLOOR, 1), Gate(4, -1, FLOOR, -1)},
         0.f,
         0.1f,
         1.6f},
    };
    for (const Case& c : cases) {
        const float chosen = planner.Choose(tower, c.seen, c.current);
        // The small tolerance takes up float rounding. It also lets the case with equal bounds,
        // 0.3 and 0.3, ask for an unchanged offset.
        EXPECT_GE(chosen, c.low - 1e-4f) << c.name;
        EXPECT_LE(chosen, c.high + 1e-4f) << c.name;
    }
}

TEST(SteeringPlanner, AmongEqualOffsetsTheNextRowDecides) {
    const SteeringPlanner planner(Strength);
    // The bomb leaves the left free; the pair after it is better taken on the left as well.
    const std::vector<SeenObject> seen = {Hazard(SeenObject::Kind::BOMB, 4, 1.2f), Gate(9, -1, FLOOR, 3),
                                          Gate(9, 1, FLOOR, 1)};
    // The bomb covers 0.1 to 2.3, so stopping at 0.1 would already clear it. Only the left gate,
    // which ends at -0.1, draws the choice further.
    const float chosen = planner.Choose(TowerEstimate({1}, 1), seen, 1.5f);
    EXPECT_LT(chosen, -0.1f);
}

TEST(SteeringPlanner, ARowComingNearerKeepsTheChoiceAndAnyOtherChangeIsLookedAtAfresh) {
    const SteeringPlanner planner(Strength);
    const TowerEstimate tower({5, 5}, 2);
    const float right = planner.Choose(tower, {Gate(9, -1, FLOOR, 1), Gate(9, 1, FLOOR, 3)}, 0.f);
    EXPECT_GT(right, 0.f);
    // The same gates have come from 9 to 4 ahead, and the comparison is exact: the earlier offset
    // must come back unchanged.
    EXPECT_EQ(planner.Choose(tower, {Gate(4, -1, FLOOR, 1), Gate(4, 1, FLOOR, 3)}, 0.f), right);
    EXPECT_LT(planner.Choose(tower, {Gate(4, -1, FLOOR, 3), Gate(4, 1, FLOOR, 1)}, 0.f), 0.f)
        << "the labels changed";
    // The gates and the tower are those of the call before; just the starting offset differs.
    EXPECT_LT(planner.Choose(TowerEstimate({5, 5}, 2), {Gate(4, -1, FLOOR, 3), Gate(4, 1, FLOOR, 1)}, right),
              0.f)
        << "steered from elsewhere";
    // Sixty years on two floors outweigh one more floor; on one floor they do not.
    const std::vector<SeenObject> pair{Gate(4, -1, FLOOR, 1), Gate(4, 1, LEVEL, 60)};
    // The level gate brings 60 to each of two floors, 120 in all, against 100 and the years of one
    // new floor. For a single floor it brings 60, and the new floor wins.
    EXPECT_GT(planner.Choose(tower, pair, 0.f), 0.f);
    EXPECT_LT(planner.Choose(TowerEstimate({5}, 2), pair, 0.f), 0.f) << "the tower changed";
}
