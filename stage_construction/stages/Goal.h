// The goal area, the last piece of a stage's road: goal line, tower position, navigation surface and the
// giant.
#pragma once

#include "platform/navigation/NavMeshSurface.h"
#include "stage_construction/road/RoadBase.h"

namespace Assets::MainGame::InGame::Stages {

class Goal : public Engine::Cloneable<Goal, RoadBase> {
  public:
    // The end point's world placement.
    Engine::Vector3 GetEndPos() const override;
    Engine::Quaternion GetEndRotation() const override;
    // Part 0 at the goal area's own placement, each later part at the end of the one before; nothing
    // when the goal area has no parts.
    void AlignRoadParts() override;
    std::vector<RoadRoute> Routes() const override;

    void SetParts(Engine::GameObject* partsParent, const std::vector<RoadParts*>& parts);
    void SetPoints(Engine::GameObject* beginPoint, Engine::GameObject* endPoint);
    void SetTowerPos(Engine::GameObject* towerPos) { _towerPos = towerPos; }
    void SetGoalLine(Engine::GameObject* goalLine) { _goalLine = goalLine; }
    void SetNavMeshSurface(Engine::NavMeshSurface* surface) { _navMeshSurface = surface; }
    void SetEnemy(Engine::GameObject* enemy) { _enemy = enemy; }

    // Where the runner stops; the enemy's kick point lies beyond it along the world's forward axis.
    Engine::Transform& TowerPos() const;
    // The object of the collider tagged "Goal" that the runner's body leaves.
    Engine::Transform& GoalLine() const;
    // The walkable area of the goal game.
    Engine::NavMeshSurface* NavMeshSurface() const { return _navMeshSurface.Get(); }
    // Builds the navigation surface, before any agent moves on it.
    void Init();
    Engine::GameObject* PartsParent() const { return _partsParent.Get(); }
    // The giant's object, where it starts, facing the tower.
    Engine::GameObject* Enemy() const { return _enemy.Get(); }
    const PartList& GetRoadParts() const { return _roadParts; }

  protected:
    void RemapReferences(const Engine::CloneMap& map) override;

  private:
    Engine::Transform& Marker(const Engine::Handle<Engine::GameObject>& marker, const char* what) const;

    Engine::Handle<Engine::GameObject> _partsParent;
    PartList _roadParts;
    Engine::Handle<Engine::GameObject> _beginPoint;
    Engine::Handle<Engine::GameObject> _endPoint;
    Engine::Handle<Engine::NavMeshSurface> _navMeshSurface;
    Engine::Handle<Engine::GameObject> _towerPos;
    Engine::Handle<Engine::GameObject> _goalLine;
    Engine::Handle<Engine::GameObject> _enemy;
};

}  // namespace Assets::MainGame::InGame::Stages
