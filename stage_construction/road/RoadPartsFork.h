// A fork or merge part with two arcs; decides its branch once, at the runner's first question.
#pragma once

#include <array>

#include "stage_construction/road/RoadParts.h"

namespace Assets::MainGame::InGame::Stages {

class RoadPartsFork : public Engine::Cloneable<RoadPartsFork, RoadParts> {
  public:
    // type is FORK or MERGE.
    explicit RoadPartsFork(RoadType type = RoadType::FORK);

    Engine::Quaternion GetPointRotation(const Engine::Vector3& pos, std::int32_t direction) override;
    // Follows the branch the rotation query chose.
    Engine::Vector3 GetPointCenterPos(const Engine::Vector3& pos, std::int32_t direction) override;

    void SetBranchCenters(Engine::GameObject* rightCenter, Engine::GameObject* leftCenter);
    // One sign per branch, indexed like the end markers; either may be null.
    void SetSigns(Engine::GameObject* sign0, Engine::GameObject* sign1);

    // The branch taken, -1 until decided.
    std::int32_t Select() const { return _select; }
    Engine::GameObject* Sign(int branch) const { return _sign.at(branch).Get(); }
    int BranchCount() const override { return 2; }

  protected:
    void ComputeCircleCenters() override;
    BranchMarkers Markers(int branch) const override;
    void RemapReferences(const Engine::CloneMap& map) override;

  private:
    std::array<Engine::Vector3, 2> _circumcenters{};
    std::int32_t _select = -1;
    Engine::Handle<Engine::GameObject> _rightCenter;
    Engine::Handle<Engine::GameObject> _leftCenter;
    std::array<Engine::Handle<Engine::GameObject>, 2> _sign;
};

}  // namespace Assets::MainGame::InGame::Stages
