// Engine service that advances every live particle system by the game frame time.
#pragma once

#include "platform/core/LiveList.h"
#include "platform/core/RuntimeService.h"

namespace Engine {

class ParticleSystem;

class ParticleSimulation : public RuntimeService {
  public:
    static constexpr ServiceSlot SLOT = ServiceSlot::Particles;

    void Add(ParticleSystem& system) { _systems.Add(system); }
    void Remove(ParticleSystem& system) { _systems.Remove(system); }

    void Animate(float deltaTime) override;

  private:
    LiveList<ParticleSystem> _systems;
};

}  // namespace Engine
