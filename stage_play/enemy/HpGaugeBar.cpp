// The world hit-point bar.
#include "stage_play/enemy/HpGaugeBar.h"

#include "platform/core/GameObject.h"

namespace Assets::MainGame::InGame::Enemies {

// Mirrors a slider's value onto a bar in the world; Awake subscribes to changes and draws the
// current value once, so the parts must be set before the object wakes.
void HpGaugeBar::SetParts(Engine::Slider* slider, Engine::GameObject* fill, float width) {
    _slider = slider;
    _fill = fill;
    _width = width;
}

void HpGaugeBar::Awake() {
    if (!_slider) return;
    _slider->OnValueChanged().Add(*this, [this](float value) { Show(value); });
    Show(_slider->NormalizedValue());
}

void HpGaugeBar::Show(float value) {
    if (!_fill) return;
    Engine::Transform& bar = _fill->GetTransform();
    Engine::Vector3 scale = bar.LocalScale();
    scale.x = value;
    bar.SetLocalScale(scale);
    Engine::Vector3 position = bar.LocalPosition();
    // Scaling shrinks the bar about its centre, so it moves left by half the lost width: at width
    // 2.6 and value 0.5 it is 1.3 wide, centred at -0.65, and still starts at -1.3.
    position.x = -(1.f - value) * _width / 2.f;
    bar.SetLocalPosition(position);
}

void HpGaugeBar::RemapReferences(const Engine::CloneMap& map) {
    _slider.Remap(map);
    _fill.Remap(map);
}

}  // namespace Assets::MainGame::InGame::Enemies
