// Tweens of transforms and values: Tween::Move(transform, target, 1.f).SetEase(Ease::Linear).OnComplete(f).
// Each starts from the value it finds when its delay is over; tweens on a destroyed object stop untouched.
#pragma once

#include <functional>

#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenHandle.h"

namespace Engine {

class Tween : public TweenHandle<Tween> {
  public:
    // A handle to no tween.
    Tween() = default;

    static Tween Move(Transform& transform, const Vector3& position, float duration);
    static Tween LocalMove(Transform& transform, const Vector3& position, float duration);
    // One axis of the local position; the other two stay free for others to change.
    static Tween LocalMoveX(Transform& transform, float x, float duration);
    static Tween LocalMoveY(Transform& transform, float y, float duration);
    static Tween LocalMoveZ(Transform& transform, float z, float duration);
    static Tween Scale(Transform& transform, const Vector3& scale, float duration);
    static Tween Scale(Transform& transform, float scale, float duration);
    // Euler angles in degrees; turns the short way.
    static Tween LocalRotate(Transform& transform, const Vector3& eulerAngles, float duration);
    static Tween LocalRotate(Transform& transform, const Quaternion& rotation, float duration);
    // A float from what getter reads to endValue, written through setter; link it to the setter's owner.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                    float duration);
    static Engine::Sequence Sequence();

    // Kills every playing tween made for target (see SetTarget) and every sequence holding one.
    static int KillAll(const void* target, bool complete = false);

  private:
    friend class Engine::Sequence;
    explicit Tween(std::weak_ptr<TweenCore> core) : TweenHandle(std::move(core)) {}
};

}  // namespace Engine
