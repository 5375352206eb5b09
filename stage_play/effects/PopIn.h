// Makes an effect pop in: its scale grows from a fraction to its own size, overshooting a little.
#pragma once

#include "platform/core/Component.h"

namespace Assets::MainGame::InGame::Effects {

class PopIn : public Engine::Cloneable<PopIn, Engine::Component> {
  public:
    static constexpr float START_SCALE = 0.3f;

    explicit PopIn(float duration = 0.4f) : _duration(duration) {}

  protected:
    void Start() override;

  private:
    float _duration;
};

}  // namespace Assets::MainGame::InGame::Effects
