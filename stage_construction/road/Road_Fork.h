// A fork road piece: a fork part, a right and a left branch of parts, and a merge part.
#pragma once

#include "stage_construction/road/RoadBase.h"
#include "stage_construction/road/RoadPartsFork.h"

namespace Assets::MainGame::InGame::Stages {

class Road_Fork : public Engine::Cloneable<Road_Fork, RoadBase> {
  public:
    Engine::Vector3 GetEndPos() const override;
    Engine::Quaternion GetEndRotation() const override;
    // The fork at the road's origin, the right branch from its end 0, the left from its end 1, and
    // the merge at the end of the right branch; nothing when a part is missing.
    void AlignRoadParts() override;
    std::vector<RoadRoute> Routes() const override;

    void SetParts(RoadPartsFork* fork, const std::vector<RoadParts*>& right,
                  const std::vector<RoadParts*>& left, RoadPartsFork* merge);
    void SetPointList(const std::vector<Engine::GameObject*>& points) {
        _pointList.assign(points.begin(), points.end());
    }

    RoadPartsFork* Fork() const { return _fork.Get(); }
    RoadPartsFork* Merge() const { return _merge.Get(); }
    const PartList& RightParts() const { return _roadPartsR; }
    const PartList& LeftParts() const { return _roadPartsL; }
    // The runner, once it exists.
    Engine::Component* Player() const { return _player.Get(); }

  protected:
    void Start() override;
    void RemapReferences(const Engine::CloneMap& map) override;

  private:
    Engine::Routine WaitForRunner();

    Engine::Handle<RoadPartsFork> _fork;
    PartList _roadPartsR;
    PartList _roadPartsL;
    Engine::Handle<RoadPartsFork> _merge;
    Points _pointList;
    Engine::Handle<Engine::Component> _player;
};

}  // namespace Assets::MainGame::InGame::Stages
