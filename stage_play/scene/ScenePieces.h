// Small building blocks of the scenes built by code: coloured shapes, one-shot bursts, triggers.
#pragma once

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render_state/MeshRenderer.h"
#include "platform/render_state/ParticleSystem.h"

namespace Assets::MainGame::Scene {

class ScenePieces {
  public:
    // A child drawing a box of that size centred at center, in the parent's frame.
    static Engine::MeshRenderer& Box(Engine::Transform& parent, const std::string& name,
                                     const Engine::Vector3& size, const Engine::Vector3& center,
                                     const Engine::Color& color);
    // A child drawing one of the shared unit meshes stretched to size, centred at center; every shape
    // made so draws in one batch per mesh.
    static Engine::MeshRenderer& Shape(Engine::Transform& parent, const std::string& name,
                                       const std::shared_ptr<Engine::Mesh>& unitMesh,
                                       const Engine::Vector3& size, const Engine::Vector3& center,
                                       std::shared_ptr<Engine::Material> material);
    static std::shared_ptr<Engine::Material> Paint(const std::string& name, const Engine::Color& color);
    // A burst of count particles that plays once when told to, then stops.
    static Engine::ParticleSystem& Burst(Engine::GameObject& object, int count, const Engine::Color& color);
    // A template of a burst that plays as soon as it is copied into a scene and goes once it is over.
    static std::unique_ptr<Engine::GameObject> BurstTemplate(const std::string& name, int count,
                                                             const Engine::Color& color);
    // A box trigger on its own child object.
    static Engine::BoxCollider& Trigger(Engine::Transform& parent, const std::string& name,
                                        const Engine::Vector3& size, const Engine::Vector3& center);
};

}  // namespace Assets::MainGame::Scene
