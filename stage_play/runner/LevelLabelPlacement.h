// Keeps the runner's level label readable: inside the picture, below the in-run screen's top bar, however
// tall the tower grows, and clear of the labels of the gates the runner is about to take.
#pragma once

#include <optional>
#include <vector>

#include "platform/camera/Camera.h"
#include "platform/core/Object.h"
#include "platform/math/Vector.h"
#include "platform/ui/WorldLabel.h"
#include "stage_play/field/Gate.h"

namespace Assets::MainGame::InGame::Players {

class LevelLabelPlacement {
  public:
    // The highest the label's top may stand, as a share of the picture's height from its bottom.
    static constexpr float TOP_LIMIT = 0.86f;
    // Only the labels of gates still to be taken and at most this much further from the camera than the level
    // label count: those the runner is about to take, which the player reads; farther ones are small and
    // mostly behind the tower.
    static constexpr float NEAR_GATE_DEPTH = 14.f;
    // The gap kept above a gate's label, in viewport units.
    static constexpr float GAP = 0.01f;
    // How fast the label follows its lift, as the share of the way it covers per second.
    static constexpr float LIFT_SPEED = 14.f;
    // The label's opacity while a gate's label still covers it (the lift is held under the top limit),
    // and how fast it changes, per second.
    static constexpr float COVERED_ALPHA = 0.25f;
    static constexpr float FADE_SPEED = 6.f;

    // Where a label's text stands in the picture: its centre and half its width and height, in viewport
    // units, estimated from its text.
    struct ViewportBox {
        Engine::Vector2 center{0.f};
        Engine::Vector2 half{0.f};
        // From the camera, along its forward axis.
        float depth = 0.f;
        bool Overlaps(const ViewportBox& other) const;
    };
    // None when the label stands behind or right at the camera.
    static std::optional<ViewportBox> BoxOf(const Engine::WorldLabel& label, const Engine::Camera& camera);

    // The lowest the label's bottom may stand, as a share of the picture's height from its bottom: over
    // what the screens show at the bottom. TOP_LIMIT wins where both cannot hold.
    void SetBottomLimit(float limit) { _bottomLimit = limit; }
    // The stage's gates; those still to be taken count.
    void SetGates(std::vector<Engine::Handle<FieldObjects::Gate>> gates) { _gates = std::move(gates); }
    // The label stands at its spot over the tower; this lifts it over a near gate's label in its way, keeps
    // it between the bottom limit and TOP_LIMIT and fades it while it is still covered.
    void Place(Engine::WorldLabel& label, const Engine::Camera& camera, float deltaTime);

  private:
    std::vector<ViewportBox> NearGateBoxes(const ViewportBox& level, const Engine::Camera& camera) const;

    std::vector<Engine::Handle<FieldObjects::Gate>> _gates;
    // How far the label stands over its spot now, in viewport units.
    float _lift = 0.f;
    float _bottomLimit = 0.f;
};

}  // namespace Assets::MainGame::InGame::Players
