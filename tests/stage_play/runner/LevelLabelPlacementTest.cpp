// The level label stays in the picture under the top bar and clear of the labels of the gates ahead.
#include "stage_play/runner/LevelLabelPlacement.h"

#include <gtest/gtest.h>

#include "platform/core/GameObject.h"
#include "support/RuntimeFixture.h"

namespace {

using Assets::MainGame::InGame::FieldObjects::Gate;
using Assets::MainGame::InGame::Players::LevelLabelPlacement;

// Checks where the level label ends up in the camera's picture, with gate labels set at chosen
// viewport points around it. A case puts the label at its wanted spot, lets the placement move or
// fade it for some frames, then reads back its box in viewport units. The placement keeps state
// between frames, such as the bottom limit and the gates it was given, so the order of calls
// within a case matters.
class LevelLabelPlacementTest : public RuntimeFixture {
  protected:
    LevelLabelPlacementTest() {
        Engine::GameObject& eye = Engine::GameObject::Create("Camera");
        camera = &eye.AddComponent<Engine::Camera>();
        camera->SetMain(true);
        level = &MakeLabel("Lv.12", 0.7f);
    }

    static Engine::WorldLabel& MakeLabel(const char* text, float size) {
        auto& label = Engine::GameObject::Create(text).AddComponent<Engine::WorldLabel>();
        label.SetText(text);
        label.SetSize(size);
        label.SetBold(true);
        return label;
    }

    // A gate still to be taken carrying the label; the placement knows it.
    Engine::WorldLabel& MakeGate(const char* text, float size) {
        Engine::WorldLabel& label = MakeLabel(text, size);
        auto& gate = label.GetGameObject().AddComponent<Gate>();
        gate.SetParts({&label, nullptr, nullptr});
        gates.emplace_back(&gate);
        // The whole list is handed over again after each new gate, so that gates made earlier stay
        // known to the placement.
        placement.SetGates(gates);
        // Set once more after the gate has been given the label, so that the measured box belongs
        // to this text even if the gate wrote its own.
        label.SetText(text);
        return label;
    }

    // The label's centre at this viewport point, depth units ahead.
    void Put(Engine::WorldLabel& label, float x, float y, float depth) const {
        label.GetTransform().SetPosition(camera->ViewportToWorldPoint({x, y, depth}));
    }

    LevelLabelPlacement::ViewportBox Box(const Engine::WorldLabel& label) const {
        return LevelLabelPlacement::BoxOf(label, *camera).value();
    }

    // Frames of the runner's late update: the label goes back to its spot, then is placed.
    void Frames(int count, float y, float depth) {
        for (int i = 0; i < count; ++i) {
            // Place moves the label itself. Without this step the next frame would start from the
            // moved spot, and the shifts would add up.
            Put(*level, 0.5f, y, depth);
            placement.Place(*level, *camera, FRAME);
        }
    }

    Engine::Camera* camera = nullptr;
    Engine::WorldLabel* level = nullptr;
    LevelLabelPlacement placement;
    std::vector<Engine::Handle<Gate>> gates;
};

TEST_F(LevelLabelPlacementTest, ALabelOverTheTopOfATallTowerComesDownUnderTheTopBarAtItsDepth) {
    // At 0.95 the label would stand too high in the picture, at 1.4 it is wholly outside; both
    // must end with the same top edge after a single frame.
    for (const float y : {0.95f, 1.4f}) {
        Frames(1, y, 9.f);
        const auto box = Box(*level);
        EXPECT_NEAR(box.center.y + box.half.y, LevelLabelPlacement::TOP_LIMIT, 1e-4f) << y;
        EXPECT_NEAR(box.depth, 9.f, 1e-3f);
        EXPECT_NEAR(box.center.x, 0.5f, 1e-4f);
    }
    Frames(1, 0.5f, 9.f);
    EXPECT_NEAR(Box(*level).center.y, 0.5f, 1e-4f) << "a label inside the picture stays where it is";
}

TEST_F(LevelLabelPlacementTest, ALabelBehindTheLaunchPanelStandsOverItAndTheTopBarStillWins) {
    placement.SetBottomLimit(0.3f);
    Frames(1, 0.2f, 9.f);
    EXPECT_NEAR(Box(*level).center.y - Box(*level).half.y, 0.3f, 1e-4f);
    // A bottom limit of 0.95 asks for a spot above the top limit. Both cannot hold, so this
    // settles which one gives way.
    placement.SetBottomLimit(0.95f);
    Frames(1, 0.2f, 9.f);
    EXPECT_NEAR(Box(*level).center.y + Box(*level).half.y, LevelLabelPlacement::TOP_LIMIT, 1e-4f);
}

TEST_F(LevelLabelPlacementTest, ALabelRisesOverANearGateLabelInItsWayAndSettlesWhenThatHasPassed) {
    Engine::WorldLabel& gate = MakeGate("+3F", 0.8f);
    Put(gate, 0.45f, 0.52f, 20.f);
    // Thirty frames leave time for a rise that is spread over several of them.
    Frames(30, 0.5f, 9.f);
    EXPECT_GE(Box(*level).center.y - Box(*level).half.y, Box(gate).center.y + Box(gate).half.y);
    EXPECT_FLOAT_EQ(level->GetColor().a, 1.f);
    // The gate comes nearer and sinks below the label's spot.
    Put(gate, 0.45f, 0.3f, 12.f);
    Frames(30, 0.5f, 9.f);
    EXPECT_NEAR(Box(*level).center.y, 0.5f, 1e-3f);
}

TEST_F(LevelLabelPlacementTest, FarGatesAndTakenGatesAreLeftBehindTheLabel) {
    Engine::WorldLabel& far = MakeGate("+3F", 0.8f);
    // This gate lies right on the label's spot, so its depth, 6 units past the near range, is the
    // one thing that rules it out.
    Put(far, 0.5f, 0.5f, 9.f + LevelLabelPlacement::NEAR_GATE_DEPTH + 6.f);
    Engine::WorldLabel& taken = MakeGate("-2F", 0.8f);
    // At 3 units ahead this gate is well within the range that made the label rise in the case
    // before; being inactive is what spares the label.
    taken.GetComponent<Gate>()->Active = false;
    Put(taken, 0.5f, 0.52f, 12.f);
    Frames(30, 0.5f, 9.f);
    EXPECT_NEAR(Box(*level).center.y, 0.5f, 1e-4f);
}

TEST_F(LevelLabelPlacementTest, ALabelHeldUnderTheTopBarWhileAGateLabelCoversItFadesAndComesBack) {
    Engine::WorldLabel& gate = MakeGate("+5\nYEARS", 0.55f);
    // The gate sits at the label's own height, close to the top limit, so the label has no room to
    // rise over it and fades instead.
    Put(gate, 0.5f, 0.84f, 15.f);
    Frames(30, 0.84f, 9.f);
    EXPECT_FLOAT_EQ(level->GetColor().a, LevelLabelPlacement::COVERED_ALPHA);
    gate.GetGameObject().SetActive(false);
    Frames(30, 0.84f, 9.f);
    EXPECT_FLOAT_EQ(level->GetColor().a, 1.f);
}

}  // namespace
