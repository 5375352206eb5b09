// One way through a road part in world space, straight or along a circle: for layout, surfaces and checks.
#pragma once

#include "platform/math/Vector.h"

namespace Assets::MainGame::InGame::Stages {

class RoadPath {
  public:
    static RoadPath Straight(const Engine::Vector3& start, const Engine::Quaternion& startRotation,
                             const Engine::Vector3& end, const Engine::Quaternion& endRotation);
    // The arc from start through via to end; its circle centre is their circumcentre.
    static RoadPath Arc(const Engine::Vector3& start, const Engine::Quaternion& startRotation,
                        const Engine::Vector3& via, const Engine::Vector3& end,
                        const Engine::Quaternion& endRotation);

    const Engine::Vector3& Start() const { return _start; }
    const Engine::Vector3& End() const { return _end; }
    const Engine::Quaternion& StartRotation() const { return _startRotation; }
    const Engine::Quaternion& EndRotation() const { return _endRotation; }
    bool IsArc() const { return _arc; }
    const Engine::Vector3& CircleCenter() const { return _circleCenter; }

    float Length() const;
    // The centre-line point a fraction (0..1) of the length from the start.
    Engine::Vector3 PointAt(float fraction) const;
    // The orientation the part's rotation query gives at a centre-line point.
    Engine::Quaternion RotationAt(const Engine::Vector3& point) const;
    // How far a point lies from the centre line.
    float DistanceTo(const Engine::Vector3& point) const;

  private:
    RoadPath(const Engine::Vector3& start, const Engine::Quaternion& startRotation,
             const Engine::Vector3& end, const Engine::Quaternion& endRotation);
    float ArcAngle() const;

    Engine::Vector3 _start;
    Engine::Vector3 _end;
    Engine::Quaternion _startRotation;
    Engine::Quaternion _endRotation;
    bool _arc = false;
    Engine::Vector3 _circleCenter{0.f};
};

}  // namespace Assets::MainGame::InGame::Stages
