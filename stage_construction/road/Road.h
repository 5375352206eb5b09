// A plain road piece: a run of road parts from its start marker to its end marker.
#pragma once

#include "stage_construction/road/RoadBase.h"

namespace Assets::MainGame::InGame::Stages {

class Road : public Engine::Cloneable<Road, RoadBase> {
  public:
    Engine::Vector3 GetEndPos() const override;
    Engine::Quaternion GetEndRotation() const override;
    // Part 0 at the road's origin, each later part at the end of the one before; then every part is
    // shifted back by the start marker's local position.
    void AlignRoadParts() override;
    std::vector<RoadRoute> Routes() const override;

    void SetRoadParts(const std::vector<RoadParts*>& parts) { _roadParts.assign(parts.begin(), parts.end()); }
    // Entry 0 is the start marker, entry 1 the end marker.
    void SetPointList(const std::vector<Engine::GameObject*>& points) {
        _pointList.assign(points.begin(), points.end());
    }
    const PartList& GetRoadParts() const { return _roadParts; }

  protected:
    void RemapReferences(const Engine::CloneMap& map) override;

  private:
    PartList _roadParts;
    Points _pointList;
};

}  // namespace Assets::MainGame::InGame::Stages
