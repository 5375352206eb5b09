// The effect spawner: copies under the two stages, timed removal, flying texts and hint labels by id.
#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "stage_play/effects/EffectManager.h"
#include "stage_play/effects/EffectStages.h"
#include "support/UiFixture.h"
#include "support/VectorMatchers.h"

using namespace Engine;
using Assets::MainGame::InGame::Effects::EffectManager;
using Assets::MainGame::InGame::Effects::EffectStages;

// Builds the effect manager on a driver object with a canvas for its screen effects, then spawns
// effects, flying texts and hint labels and steps time to see where they stand and when they go.
// The members depend on their order: the manager is built last, from the driver and the canvas
// above it.
class EffectManagers : public UiFixture {
  protected:
    GameObject& canvas = MakeCanvas();
    GameObject& driver = GameObject::Create("GameSceneManager");
    EffectManager& manager = EffectStages::Build(driver, canvas.GetTransform());
};

TEST_F(EffectManagers, IsTheRunsManagerUntilDestroyed) {
    EXPECT_EQ(EffectManager::Inst(), &manager);
    DestroyImmediate(&driver);
    EXPECT_EQ(EffectManager::Inst(), nullptr);
}

TEST_F(EffectManagers, ScreenEffectsGoAfterTheirTimeOrStayWithTimeZero) {
    GameObject& timed = manager.SetEffect2D(manager.EffGoal.get(), {0.f, 0.f, 0.f}, 2.f);
    GameObject& kept = manager.SetEffect2D(manager.EffGoal.get(), {10.f, 20.f, 0.f}, 0.f);
    EXPECT_EQ(&timed.GetTransform().Parent()->GetGameObject(), manager.EffectStage2D.Get());
    ExpectNear(kept.GetTransform().LocalPosition(), {10.f, 20.f, 0.f});
    // Handles turn false once their object is destroyed, which the plain references cannot show.
    Handle<GameObject> timedHandle = &timed, keptHandle = &kept;
    // 110 frames fall short of the two seconds and 125 go past them.
    Step(110);
    EXPECT_TRUE(timedHandle);
    Step(15);
    EXPECT_FALSE(timedHandle);
    Step(300);
    EXPECT_TRUE(keptHandle);
}

TEST_F(EffectManagers, WorldEffectsStandAtTheirWorldPosition) {
    GameObject& effect = manager.SetEffect(manager.EffGoal.get(), {1.f, 2.f, 3.f}, 0.f);
    EXPECT_EQ(&effect.GetTransform().Parent()->GetGameObject(), manager.EffectStage.Get());
    ExpectNear(effect.GetTransform().Position(), {1.f, 2.f, 3.f});
    EXPECT_THROW(manager.SetEffect(nullptr, {0.f, 0.f, 0.f}, 0.f), std::invalid_argument);
}

TEST_F(EffectManagers, FlyingTextRisesFastThenSlowsToTwoHundredUnitsUp) {
    // An even rise would be at 200 half-way. The eased one is at 100 + 175 = 275.
    GameObject& fly = manager.CreateFlyText("+5", {0.f, 100.f, 0.f}, 1.f);
    EXPECT_EQ(fly.GetComponentInChildren<Text>()->GetText(), "+5");
    Step(30);
    // Half-way through, 1 - 0.5^3 of the rise is done.
    EXPECT_NEAR(fly.GetTransform().LocalPosition().y, 100.f + 200.f * 0.875f, 8.f);
    // At 59 of 60 frames an even rise would still be over 3 units short, outside the tolerance of
    // 1. The eased one is nearly there.
    Step(29);
    EXPECT_NEAR(fly.GetTransform().LocalPosition().y, 300.f, 1.f);
}

TEST_F(EffectManagers, HintLabelsAreKeptByIdAndForgottenAtOnceWhenRemoved) {
    auto& first = manager.SetTmpText("Tap!", 1);
    auto& again = manager.SetTmpText("Tap again!", 1);
    EXPECT_EQ(&first, &again);
    EXPECT_EQ(first.Text->GetText(), "Tap again!");
    EXPECT_TRUE(first.Text->Bold());
    Handle<GameObject> label = &first.GetGameObject();
    // The label itself lives on for the half second. Its address is therefore still taken when the
    // next call makes a label, and the two cannot be equal by chance.
    manager.DestroyTutorialText(1, 0.5f);
    // Forgotten at once: a new label for the id is a new copy.
    EXPECT_NE(&manager.SetTmpText("New", 1), &first);
    Step(40);
    EXPECT_FALSE(label);
    // An id without a label is accepted and does nothing that the test could trip over.
    manager.DestroyTutorialText(9, 0.f);
}
