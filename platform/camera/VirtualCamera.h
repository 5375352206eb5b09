// A virtual camera: a pose the main camera can take, made by its follow, aim and noise parts beside it.
// Of the live ones, the highest priority wins; among equals, the one that went live last.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/camera/CameraState.h"
#include "platform/core/Component.h"

namespace Engine {

class VirtualCamera : public Cloneable<VirtualCamera, Component> {
  public:
    static constexpr int DEFAULT_PRIORITY = 10;

    // The winner among the live virtual cameras, or null when none is live.
    static VirtualCamera* Best();

    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }
    // Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees);

    // Once per frame at most: moves this camera's object by its follow and aim parts and returns
    // that pose with the noise on top. Just after going live it snaps instead of damping.
    const CameraState& UpdateState(float deltaTime);
    const CameraState& State() const { return _state; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    static inline std::vector<VirtualCamera*> _live;
    static inline std::uint64_t _liveCount = 0;

    int _priority = DEFAULT_PRIORITY;
    float _fieldOfView = 60.f;
    CameraState _state;
    std::uint64_t _liveOrder = 0;
    std::int64_t _updatedFrame = -1;
    bool _snap = true;
};

}  // namespace Engine
