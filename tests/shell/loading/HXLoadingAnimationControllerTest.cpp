// The loading icon: the ring shrinks in the first half of each second, grows twice as fast in the other.
#include "shell/loading/HXLoadingAnimationController.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/math/Rotation.h"
#include "platform/ui/Image.h"
#include "support/RuntimeFixture.h"

namespace {

class HXLoadingAnimationControllerTest : public RuntimeFixture {
  protected:
    HXLoadingAnimationControllerTest() {
        Runtime().Scenes().CreateScene("Test");
        Engine::GameObject& icon = Engine::GameObject::Create("Loading");
        Engine::GameObject& ring = Engine::GameObject::Create("Ring", icon.GetTransform());
        image = &ring.AddComponent<Engine::Image>();
        controller = &icon.AddComponent<HXLoadingAnimationController>();
        controller->SetImageObj(ring);
    }
    Engine::Image* image;
    HXLoadingAnimationController* controller;
};

TEST_F(HXLoadingAnimationControllerTest, RingShrinksThenGrowsAtDoubleSpeed) {
    // The first update comes with the first frame's time.
    Step(31);
    EXPECT_NEAR(controller->ElapsedTime(), 0.5f, 0.02f);
    EXPECT_NEAR(image->FillAmount(), 0.95f - 0.5f * 0.9f, 0.02f);
    Step(30);
    const float before = image->FillAmount();
    const float elapsed = controller->ElapsedTime();
    Step(1);
    // Past one second each frame counts twice, and the ring fills up again.
    EXPECT_NEAR(controller->ElapsedTime() - elapsed, 2.f / 60.f, 1e-4f);
    EXPECT_GT(image->FillAmount(), before);
    const Engine::Vector3 euler = Engine::Rotation::ToEuler(controller->GetTransform().LocalRotation());
    EXPECT_NEAR(euler.z, std::fmod(360.f - std::fmod(controller->ElapsedTime() * 180.f, 360.f), 360.f), 0.5f);
}

TEST_F(HXLoadingAnimationControllerTest, ElapsedTimeWrapsOnceItsCountReachesTwenty) {
    Step(60 * 40);
    EXPECT_LT(controller->ElapsedTime(), 20.1f);
    Step(60 * 40);
    EXPECT_LT(controller->ElapsedTime(), 20.1f);
}

}  // namespace
