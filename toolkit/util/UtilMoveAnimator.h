// Moves one object to a target position over time along an easing curve.
#pragma once

#include <optional>

#include "platform/core/GameObject.h"
#include "platform/math/Vector.h"
#include "toolkit/util/Util.h"
#include "toolkit/util/UtilFuncAnimatorManager.h"

class Util::MoveAnimator {
  public:
    // The routine runs on component; moved may be another object.
    MoveAnimator(Engine::GameObject& moved, Engine::Component& component);

    // World or local target; asking again for the current target does nothing.
    void MovePos(const Engine::Vector3& pos, float time, EasingFunc easing = {});
    void MoveLocalPos(const Engine::Vector3& pos, float time, EasingFunc easing = {});
    void Stop() { _manager.Stop(); }

  private:
    void Move(const Engine::Vector3& pos, float time, EasingFunc easing, bool local);

    FuncAnimatorManager _manager;
    Engine::Handle<Engine::GameObject> _moved;
    Engine::Vector3 _startPos{0.f};
    // Empty until the first move, so that a first move to the origin is not taken as done.
    std::optional<Engine::Vector3> _endPos;
};
