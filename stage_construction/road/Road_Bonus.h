// A bonus road piece: entry parts, a bonus fork, a curved bonus branch and a straight ordinary branch, a
// merge.
#pragma once

#include <cstdint>

#include "stage_construction/field/ColliderDelegator.h"
#include "stage_construction/road/RoadBase.h"
#include "stage_construction/road/RoadPartsBonus.h"

namespace Assets::MainGame::InGame::Stages {

class Road_Bonus : public Engine::Cloneable<Road_Bonus, RoadBase> {
  public:
    Engine::Vector3 GetEndPos() const override;
    Engine::Quaternion GetEndRotation() const override;
    // The entry from the road's origin, the fork at its end, the bonus branch from the fork's end 0,
    // the ordinary branch from its end 1, and the merge at the end of the ordinary branch; nothing
    // when a part is missing.
    void AlignRoadParts() override;
    // The bonus way first, then the ordinary one.
    std::vector<RoadRoute> Routes() const override;

    void SetParts(const std::vector<RoadParts*>& enter, RoadPartsBonus* fork,
                  const std::vector<RoadParts*>& right, const std::vector<RoadParts*>& left,
                  RoadPartsBonus* merge);
    void SetPointList(const std::vector<Engine::GameObject*>& points) {
        _pointList.assign(points.begin(), points.end());
    }
    // The runner level that opens the bonus branch.
    void SetLevel(std::int32_t level) { _level = level; }
    // The trigger volume before the fork where the runner's level is judged.
    void SetHitBox(FieldObjects::ColliderDelegator* hitBox) { _hitBox = hitBox; }

    std::int32_t Level() const { return _level; }
    const PartList& EnterParts() const { return _enter; }
    RoadPartsBonus* Fork() const { return _fork.Get(); }
    RoadPartsBonus* Merge() const { return _merge.Get(); }
    const PartList& RightParts() const { return _roadPartsR; }
    const PartList& LeftParts() const { return _roadPartsL; }
    Engine::Component* Player() const { return _player.Get(); }

  protected:
    void Start() override;
    void RemapReferences(const Engine::CloneMap& map) override;

  private:
    Engine::Routine WaitForRunner();
    // A runner whose level has reached the bonus road's opens the bonus branch; nothing closes it again.
    void HitBoxEnter(Engine::Collider& other);

    std::int32_t _level = 1;
    Engine::Handle<FieldObjects::ColliderDelegator> _hitBox;
    PartList _enter;
    Engine::Handle<RoadPartsBonus> _fork;
    PartList _roadPartsR;
    PartList _roadPartsL;
    Engine::Handle<RoadPartsBonus> _merge;
    Points _pointList;
    Engine::Handle<Engine::Component> _player;
};

}  // namespace Assets::MainGame::InGame::Stages
