// The bonus road's fork and merge: an arc for the bonus branch and a straight ordinary branch.
#pragma once

#include "stage_construction/road/RoadParts.h"

namespace Assets::MainGame::InGame::Stages {

class RoadPartsBonus : public Engine::Cloneable<RoadPartsBonus, RoadParts> {
  public:
    // type is FORK or MERGE.
    explicit RoadPartsBonus(RoadType type = RoadType::FORK);

    Engine::Quaternion GetPointRotation(const Engine::Vector3& pos, std::int32_t direction) override;
    // Follows the branch the rotation query chose.
    Engine::Vector3 GetPointCenterPos(const Engine::Vector3& pos, std::int32_t direction) override;

    // While set, the fork takes the ordinary branch whatever it is asked.
    void SetIgnoreEnter(bool ignore) { _ignoreEnter = ignore; }
    bool IgnoreEnter() const { return _ignoreEnter; }
    void SetRightCenter(Engine::GameObject* rightCenter) { _rightCenter = rightCenter; }

    std::int32_t Select() const { return _select; }
    int BranchCount() const override { return 2; }

  protected:
    void ComputeCircleCenters() override;
    BranchMarkers Markers(int branch) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

  private:
    // The bonus arc's centre; the base keeps its own, unused here.
    Engine::Vector3 _circumcenter{0.f};
    std::int32_t _select = -1;
    Engine::Handle<Engine::GameObject> _rightCenter;
    bool _ignoreEnter = true;
};

}  // namespace Assets::MainGame::InGame::Stages
