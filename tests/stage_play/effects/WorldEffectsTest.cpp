// The world pop-up text's rise, pause and removal, and the glow line's markers and scrolling texture.
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/GameObject.h"
#include "platform/render_state/LineRenderer.h"
#include "stage_play/effects/FlyText3D.h"
#include "stage_play/effects/lightsaber.h"
#include "support/RuntimeFixture.h"
#include "support/VectorMatchers.h"

using namespace Engine;
using Assets::MainGame::InGame::Effects::FlyText3D;
using Assets::MainGame::InGame::Effects::lightsaber;

// Builds a pop-up text and a glow line by hand from bare objects, then steps frames and checks
// heights, offsets and lifetimes against the set timings. In both, the parts must be handed over
// before the first step or call that uses them.
class WorldEffects : public RuntimeFixture {};

TEST_F(WorldEffects, PopUpTextRisesStaysThenGoesWhenAsked) {
    GameObject& object = GameObject::Create("Pop");
    GameObject& root = GameObject::Create("Fly", object.GetTransform());
    auto& label = root.AddComponent<WorldLabel>();
    auto& pop = object.AddComponent<FlyText3D>();
    pop.SetParts(&label, &root.GetTransform());
    pop.SetTiming(1.f, 0.4f, 0.5f);
    pop.Init("+3", true);
    EXPECT_EQ(label.GetText(), "+3");
    // Init just fills in the text and keeps the root hidden. Play is what shows it.
    EXPECT_FALSE(root.ActiveSelf());
    pop.Play();
    EXPECT_TRUE(root.ActiveSelf());
    // The text is at its full 0.4 by frame 31, still there at frame 56 and gone by frame 66, the
    // whole object with it.
    Step(31);
    EXPECT_NEAR(root.GetTransform().LocalPosition().y, 0.4f, 1e-4f);
    Handle<GameObject> handle = &object;
    Step(25);
    EXPECT_TRUE(handle);
    Step(10);
    EXPECT_FALSE(handle);
}

TEST_F(WorldEffects, GlowLineJoinsItsMarkersAndScrollsItsSecondMaterial) {
    GameObject& object = GameObject::Create("Saber");
    auto& line = object.AddComponent<LineRenderer>();
    auto glow = std::make_shared<Material>("Glow");
    line.SetSharedMaterials({std::make_shared<Material>("Core"), glow});
    GameObject& start = GameObject::Create("Start", object.GetTransform());
    GameObject& end = GameObject::Create("End", object.GetTransform());
    // Set before the first frame, because this is the place the end returns to later.
    end.GetTransform().SetLocalPosition({0.f, 0.f, 3.f});
    auto& saber = object.AddComponent<lightsaber>();
    saber.startPos = &start;
    saber.endPos = &end;
    Step();
    ExpectNear(line.GetPosition(1), {0.f, 0.f, 3.f});
    // The end is pulled in; it eases back out to where it stood at first.
    end.GetTransform().SetLocalPosition({0.f, 0.f, 1.f});
    Step();
    // The end is 2 short of its first place, and one frame makes up 5 * FRAME of that gap.
    EXPECT_NEAR(end.GetTransform().LocalPosition().z, 1.f + 2.f * 5.f * FRAME, 1e-4f);
    // Two frames have run so far, each scrolling by -2 * FRAME.
    EXPECT_NEAR(glow->GetTextureOffset().x, -2.f * 2.f * FRAME, 1e-4f);
    // Below -10 it wraps by 10.
    Step(298);
    // 2 + 298 = 300 frames in all, with 10 added once for the single wrap.
    EXPECT_NEAR(glow->GetTextureOffset().x, -2.f * 300.f * FRAME + 10.f, 1e-3f);
}
