// Draws a hit-point slider in the world: its fill bar shrinks toward the left as the value falls.
#pragma once

#include "platform/core/Component.h"
// Slider.h reads its fill rectangle through a handle and needs the full type.
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace Assets::MainGame::InGame::Enemies {

class HpGaugeBar : public Engine::Cloneable<HpGaugeBar, Engine::Component> {
  public:
    // fill is a bar of the given width centred on this object.
    void SetParts(Engine::Slider* slider, Engine::GameObject* fill, float width);

  protected:
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override;

  private:
    void Show(float value);

    Engine::Handle<Engine::Slider> _slider;
    Engine::Handle<Engine::GameObject> _fill;
    float _width = 1.f;
};

}  // namespace Assets::MainGame::InGame::Enemies
