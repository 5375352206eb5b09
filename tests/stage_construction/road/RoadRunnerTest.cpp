// Fork and bonus roads wait for the runner and keep it.
#include <gtest/gtest.h>

#include "stage_construction/road/IRoadRunner.h"
#include "stage_construction/road/RoadPieceBuilder.h"
#include "stage_construction/road/Road_Bonus.h"
#include "stage_construction/road/Road_Fork.h"
#include "support/RuntimeFixture.h"

using namespace Assets::MainGame::InGame::Stages;
using Engine::GameObject;
using Shape = RoadPieceBuilder::PartShape;

namespace {

// It is a component so that it can live in the scene, where IRoadRunner::Find looks it up through
// the interface.
struct FakeRunner : Engine::Component, IRoadRunner {
    std::int32_t level = 1;
    std::int32_t NowLevel() const override { return level; }
};

const std::vector<Shape> ONE_PART{Shape{Shape::Kind::STRAIGHT, 10.f}};

}  // namespace

class RoadRunner : public RuntimeFixture {};

TEST_F(RoadRunner, ForkAndBonusRoadsTakeTheRunnerOnceItExists) {
    Engine::Transform& stage = GameObject::Create("stage").GetTransform();
    Road_Fork& fork = RoadPieceBuilder::Fork(stage, "fork", {}, ONE_PART, ONE_PART);
    Road_Bonus& bonus = RoadPieceBuilder::Bonus(stage, "bonus", {}, ONE_PART, ONE_PART, ONE_PART);
    // Several frames without a runner must neither fail nor make the roads stop looking.
    Step(3);
    EXPECT_EQ(fork.Player(), nullptr);
    EXPECT_EQ(bonus.Player(), nullptr);
    EXPECT_EQ(IRoadRunner::Find(), nullptr);

    FakeRunner& runner = GameObject::Create("runner").AddComponent<FakeRunner>();
    // The lookup succeeds as soon as the component is added, before any frame has run.
    EXPECT_EQ(IRoadRunner::Find(), &runner);
    // The roads do their own lookup during a frame, so they hold the runner only after this step.
    // A single one must be enough, even after the earlier fruitless frames.
    Step();
    EXPECT_EQ(fork.Player(), &runner);
    EXPECT_EQ(bonus.Player(), &runner);
}
