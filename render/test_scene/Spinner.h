// Turns its object about the up axis at a steady rate: the test scene's moving objects.
#pragma once

#include "platform/core/Component.h"

namespace Render {

class Spinner final : public Engine::Cloneable<Spinner, Engine::Component> {
  public:
    explicit Spinner(float degreesPerSecond = 45.f) : _degreesPerSecond(degreesPerSecond) {}

  protected:
    void Update() override;

  private:
    float _degreesPerSecond;
};

}  // namespace Render
