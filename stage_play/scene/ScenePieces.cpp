// Small building blocks of the scenes built by code.
#include "stage_play/scene/ScenePieces.h"

#include "platform/render_state/MeshShapes.h"

namespace Assets::MainGame::Scene {

// The name serves both the child object and its paint. Each call makes a new material, so for many
// boxes of one colour, call Shape with a shared paint.
Engine::MeshRenderer& ScenePieces::Box(Engine::Transform& parent, const std::string& name,
                                       const Engine::Vector3& size, const Engine::Vector3& center,
                                       const Engine::Color& color) {
    return Shape(parent, name, Engine::MeshShapes::UnitBox(), size, center, Paint(name, color));
}

// Size and centre go into the child's transform, so the shared mesh itself is never altered.
// Anything parented to the returned object would inherit the stretch.
Engine::MeshRenderer& ScenePieces::Shape(Engine::Transform& parent, const std::string& name,
                                         const std::shared_ptr<Engine::Mesh>& unitMesh,
                                         const Engine::Vector3& size, const Engine::Vector3& center,
                                         std::shared_ptr<Engine::Material> material) {
    Engine::GameObject& object = Engine::GameObject::Create(name, parent);
    object.GetTransform().SetLocalPosition(center);
    object.GetTransform().SetLocalScale(size);
    return object.AddComponent<Engine::MeshRenderer>(unitMesh, std::move(material));
}

std::shared_ptr<Engine::Material> ScenePieces::Paint(const std::string& name, const Engine::Color& color) {
    return std::make_shared<Engine::Material>(name, color);
}

// Adds a system that stays idle until it is played; BurstTemplate starts from the same settings
// and changes only how it begins and ends.
Engine::ParticleSystem& ScenePieces::Burst(Engine::GameObject& object, int count,
                                           const Engine::Color& color) {
    Engine::ParticleSettings settings;
    settings.duration = 0.5f;
    settings.loop = false;
    settings.playOnAwake = false;
    settings.startLifetime = 0.6f;
    settings.startSpeed = 3.f;
    settings.startSize = 0.2f;
    // No steady emission: all the particles come from the single burst at time 0.
    settings.emissionRate = 0.f;
    settings.startColor = color;
    settings.bursts = {Engine::ParticleBurst{0.f, count}};
    return object.AddComponent<Engine::ParticleSystem>(settings);
}

std::unique_ptr<Engine::GameObject> ScenePieces::BurstTemplate(const std::string& name, int count,
                                                               const Engine::Color& color) {
    auto object = Engine::GameObject::CreateTemplate(name);
    Engine::ParticleSystem& particles = Burst(*object, count, color);
    // This is a copy, so the changes take effect only through SetSettings below.
    Engine::ParticleSettings settings = particles.Settings();
    // A copy cleans itself up once its particles have died.
    settings.playOnAwake = true;
    settings.stopAction = Engine::ParticleStopAction::Destroy;
    particles.SetSettings(settings);
    return object;
}

// The child stays at the parent's origin and the offset goes into the collider, unlike Shape,
// which moves the object.
Engine::BoxCollider& ScenePieces::Trigger(Engine::Transform& parent, const std::string& name,
                                          const Engine::Vector3& size, const Engine::Vector3& center) {
    Engine::GameObject& object = Engine::GameObject::Create(name, parent);
    // The collider takes centre first and size second, the reverse of this method's parameters;
    // both are vectors, so a swap would still compile.
    auto& collider = object.AddComponent<Engine::BoxCollider>(center, size);
    collider.SetTrigger(true);
    return collider;
}

}  // namespace Assets::MainGame::Scene
