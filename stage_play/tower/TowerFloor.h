// One floor of the runner's tower: its level ("years"), the model shown for it, and how it leaves the tower.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "stage_construction/field/ColliderDelegator.h"
#include "stage_play/settings/TowerSettings.h"
#include "stage_play/tower/FloorModel.h"
#include "stage_play/tower/LevelStatus.h"

namespace Assets::MainGame::InGame::Players {

class TowerFloor : public Engine::Cloneable<TowerFloor, Engine::Component> {
  public:
    // The tag of every floor's collider, which bombs look for.
    static constexpr const char* COLLIDER_TAG = "Floor";
    // Floors stand one world unit apart.
    static constexpr float HEIGHT = 1.f;
    // A floor knocked out by an obstacle is destroyed this long after the hit.
    static constexpr float REMOVED_LIFETIME = 5.f;

    TowerFloor() = default;
    TowerFloor(const TowerFloor& other);

    // The authored parts: the trigger collider tagged "Floor" (with its delegator), the kinematic body and
    // the models in rank order.
    void SetParts(Engine::Collider& collider, Engine::Rigidbody& rigidbody,
                  const std::vector<FloorModel*>& models);

    // Right after the floor is copied into the tower.
    void Init(int years);
    // Shows the model for the rank that the tower settings give these years.
    void ChangeModel(int years);
    // Knocked out by an obstacle: thrown away from the obstacle's closest point.
    void Drop();
    // Blown away from pos.
    void Explosion(const Engine::Vector3& pos);
    // Flashes the shown model.
    void ChangeColor();

    LevelStatus& GetLevelStatus();
    // The soldiers of the first active model; none when no model is shown.
    std::vector<Soldier*> Soldiers() const;
    // The first active model, or null.
    FloorModel* ActiveModel() const;
    const std::vector<Engine::Handle<FloorModel>>& Models() const { return _models; }
    bool IsRemoved() const { return _isRemoved; }

    Engine::Collider* Collider() const { return _collider.Get(); }
    Engine::Rigidbody* Rigidbody() const { return _rigidbody.Get(); }

    int Rank = 0;

  protected:
    void Awake() override;
    void Update() override;
    void RemapReferences(const Engine::CloneMap& map) override;

  private:
    void OnObstacleEnter(Engine::Collider& other);
    void Release(const Engine::Vector3& origin, float force);

    Engine::Handle<Engine::Collider> _collider;
    Engine::Handle<FieldObjects::ColliderDelegator> _colliderDelegator;
    Engine::Handle<Engine::Rigidbody> _rigidbody;
    std::optional<LevelStatus> _levelStatus;
    bool _isRemoved = false;
    float _removeTime = 0.f;
    Engine::Vector3 _collisionPos{0.f};
    std::vector<Engine::Handle<FloorModel>> _models;
    std::shared_ptr<const TowerSettings> _settings;
};

}  // namespace Assets::MainGame::InGame::Players
