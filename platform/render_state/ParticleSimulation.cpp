// Steps the live particle systems once per frame.
#include "platform/render_state/ParticleSimulation.h"

#include "platform/render_state/ParticleSystem.h"

namespace Engine {

void ParticleSimulation::Animate(float deltaTime) {
    _systems.ForEach([&](ParticleSystem& system) { system.Simulate(deltaTime); });
}

}  // namespace Engine
