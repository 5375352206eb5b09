// A road part: a path from its own origin to an end marker, and the runner's two questions about a point on
// it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"
#include "stage_construction/road/RoadPath.h"

namespace Assets::MainGame::InGame::Stages {

class RoadParts : public Engine::Cloneable<RoadParts, Engine::Component> {
  public:
    enum class RoadType : std::int32_t { STRAIGHT = 0, CURVE = 1, FORK = 2, MERGE = 3 };

    // The tag of every part's collider, which the runner's foot ray looks for.
    static constexpr const char* COLLIDER_TAG = "Road";
    static constexpr float DEFAULT_WIDTH = 4.f;

    // width is the driving surface's, across the centre line.
    explicit RoadParts(RoadType type = RoadType::STRAIGHT, float width = DEFAULT_WIDTH)
        : _type(type), _width(width) {}

    // The orientation the runner takes at pos, a world point on this part; direction picks a branch.
    virtual Engine::Quaternion GetPointRotation(const Engine::Vector3& pos, std::int32_t direction);
    // The centre-line point the runner is moved onto at pos.
    virtual Engine::Vector3 GetPointCenterPos(const Engine::Vector3& pos, std::int32_t direction);

    void SetEnd(const std::vector<Engine::GameObject*>& ends);
    void SetCenter(Engine::GameObject* center) { _center = center; }

    RoadType Type() const { return _type; }
    int EndCount() const { return static_cast<int>(_end.size()); }
    Engine::Transform& End(int index) const;
    Engine::Transform* Center() const;
    float Width() const { return _width; }
    const Engine::Vector3& Circumcenter() const { return _circumcenter; }

    // The ways through the part, worked out afresh from its markers (templates never start).
    virtual int BranchCount() const { return 1; }
    RoadPath Path(int branch) const;

  protected:
    // A branch as the queries see it: markers for its start, via point and end, and its circle
    // centre, which is null for a straight branch.
    struct BranchMarkers {
        const Engine::Transform* start;
        const Engine::Transform* via;
        const Engine::Transform* end;
        const Engine::Vector3* circleCenter;
    };

    void Start() override { ComputeCircleCenters(); }
    virtual void ComputeCircleCenters();
    virtual BranchMarkers Markers(int branch) const;
    void RemapReferences(const Engine::CloneMap& map) override;

    static Engine::Quaternion RotationOn(const BranchMarkers& branch, const Engine::Vector3& pos);
    static Engine::Vector3 CenterOn(const BranchMarkers& branch, const Engine::Vector3& pos);
    static Engine::Vector3 CircleCenterOf(const BranchMarkers& branch);
    // A merge's branch by the side of the centre marker that pos lies on: 0 to its right, else 1.
    std::int32_t SideOfCenter(const Engine::Vector3& pos) const;
    Engine::Transform& Marker(const Engine::Handle<Engine::GameObject>& marker, const char* name) const;

  private:
    std::vector<Engine::Handle<Engine::GameObject>> _end;
    Engine::Handle<Engine::GameObject> _center;
    RoadType _type;
    Engine::Vector3 _circumcenter{0.f};
    float _width;
};

}  // namespace Assets::MainGame::InGame::Stages
