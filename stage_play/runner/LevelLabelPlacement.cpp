// The level label's placement in the picture.
#include "stage_play/runner/LevelLabelPlacement.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/core/GameObject.h"
#include "shell/screens/general/TextMetrics.h"

namespace Assets::MainGame::InGame::Players {

using UITemplate::Scripts::General::TextMetrics;

namespace {

// Labels nearer the camera than this are passing it and left alone.
constexpr float NEAREST_DEPTH = 0.5f;

// Moves value towards target by at most step and never past it: from 0.95 towards 1 by 0.1 gives
// 1. step must not be negative.
float Toward(float value, float target, float step) {
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

}  // namespace

bool LevelLabelPlacement::ViewportBox::Overlaps(const ViewportBox& other) const {
    return std::abs(center.x - other.center.x) < half.x + other.half.x &&
           std::abs(center.y - other.center.y) < half.y + other.half.y;
}

std::optional<LevelLabelPlacement::ViewportBox> LevelLabelPlacement::BoxOf(const Engine::WorldLabel& label,
                                                                           const Engine::Camera& camera) {
    const Engine::Transform& transform = label.GetTransform();
    const Engine::Vector3 at = camera.WorldToViewportPoint(transform.Position());
    if (at.z < NEAREST_DEPTH) return std::nullopt;
    const std::string_view text = label.GetText();
    float widest = 0.f;
    int lines = 0;
    // The <= makes an empty text count as one line and a final line break add another. "+3\nYEARS"
    // gives two lines, and the wider one sets the width.
    for (std::size_t start = 0; start <= text.size(); ++lines) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        widest = std::max(widest, TextMetrics::Advance(text.substr(start, end - start), label.Bold()));
        start = end + 1;
    }
    const float scale = glm::length(transform.LocalToWorldMatrix()[0]) * label.Size();
    // The picture's height and width in world units at the label's depth.
    const float height = 2.f * at.z * std::tan(glm::radians(camera.FieldOfView()) / 2.f);
    const float width = height * camera.Aspect();
    ViewportBox box;
    box.center = {at.x, at.y};
    box.depth = at.z;
    // World size over twice the picture's size gives half the share: text 2 units wide in a
    // picture 10 wide has a half width of 0.1.
    box.half = {widest * scale / (2.f * width),
                static_cast<float>(lines) * TextMetrics::LINE_SPACING * scale / (2.f * height)};
    return box;
}

std::vector<LevelLabelPlacement::ViewportBox> LevelLabelPlacement::NearGateBoxes(
    const ViewportBox& level, const Engine::Camera& camera) const {
    std::vector<ViewportBox> boxes;
    for (const auto& handle : _gates) {
        const FieldObjects::Gate* gate = handle.Get();
        const Engine::WorldLabel* label = gate != nullptr && gate->Active ? gate->Label() : nullptr;
        if (label == nullptr || !label->IsActiveAndEnabled() || label->GetText().empty()) continue;
        const std::optional<ViewportBox> box = BoxOf(*label, camera);
        // Gates nearer than the level label have a negative difference and count too. With the
        // label at depth 6, gates up to depth 20 are kept.
        if (box && box->depth - level.depth <= NEAR_GATE_DEPTH) boxes.push_back(*box);
    }
    return boxes;
}

// Expects the label back at its unlifted spot, as Player::LateUpdate puts it before calling;
// otherwise the new lift would add to the last one. While the label is too near the camera, lift
// and colour stay as they are.
void LevelLabelPlacement::Place(Engine::WorldLabel& label, const Engine::Camera& camera, float deltaTime) {
    const std::optional<ViewportBox> spot = BoxOf(label, camera);
    if (!spot) return;
    const std::vector<ViewportBox> gates = NearGateBoxes(*spot, camera);
    // Over every near gate label that stands in the way of the label's own spot.
    float wanted = 0.f;
    for (const ViewportBox& gate : gates) {
        ViewportBox padded = gate;
        padded.half += Engine::Vector2(GAP);
        if (spot->Overlaps(padded)) {
            // The lift that brings the label's bottom to the padded top: a gate at 0.5 with half
            // height 0.05 reaches 0.56, so a label bottom at 0.49 needs 0.07.
            wanted = std::max(wanted, padded.center.y + padded.half.y - (spot->center.y - spot->half.y));
        }
    }
    // The step is a share of the remaining way, taken from at least GAP so that the lift arrives
    // instead of creeping ever closer. At 60 frames a second with 0.07 to go it is 0.07 * 14 / 60,
    // about 0.016.
    _lift = Toward(_lift, wanted,
                   std::max(std::abs(wanted - _lift), GAP) * std::min(1.f, LIFT_SPEED * deltaTime));
    ViewportBox box = *spot;
    box.center.y =
        std::min(std::max(spot->center.y + _lift, _bottomLimit + spot->half.y), TOP_LIMIT - spot->half.y);
    if (box.center.y != spot->center.y) {
        Engine::Transform& transform = label.GetTransform();
        const Engine::Vector3 at = camera.WorldToViewportPoint(transform.Position());
        transform.SetPosition(camera.ViewportToWorldPoint({at.x, box.center.y, at.z}));
    }
    // Tested against the unpadded boxes, so a label resting one GAP above a gate counts as clear.
    // Fading from 1 to 0.25 takes 0.75 / 6 = 0.125 seconds.
    const bool covered = std::any_of(gates.begin(), gates.end(),
                                     [&box](const ViewportBox& gate) { return box.Overlaps(gate); });
    Engine::Color color = label.GetColor();
    color.a = Toward(color.a, covered ? COVERED_ALPHA : 1.f, FADE_SPEED * deltaTime);
    label.SetColor(color);
}

}  // namespace Assets::MainGame::InGame::Players
