// Tweens of transforms and values.
#include "platform/tween/Tween.h"

#include <stdexcept>

#include "platform/core/GameObject.h"
#include "platform/math/Rotation.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/Tweener.h"

namespace Engine {
namespace {

// Builds tweens from a getter, a setter and an end value and hands them to the current
// TweenEngine. Start serves the transform tweens: it passes along a handle to the game object and
// records the transform as the target, by which Touches recognises the tween. The handles are
// built from a weak pointer, so that pointer does not keep a tween alive. To and Sequence set
// neither an object nor a target.
template <class T>
std::weak_ptr<TweenCore> Start(Transform& transform, std::function<T()> getter,
                               std::function<void(const T&)> setter, const T& end, float duration) {
    auto tween = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration,
                                              Handle<GameObject>(&transform.GetGameObject()));
    tween->SetTarget(&transform);
    TweenEngine::Current().Add(tween);
    return tween;
}

}  // namespace

Tween Tween::Move(Transform& transform, const Vector3& position, float duration) {
    // The lambdas run after this call has returned, so they copy this pointer instead of referring
    // to anything on the stack.
    Transform* t = &transform;
    return Tween(Start<Vector3>(
        transform, [t] { return t->Position(); }, [t](const Vector3& v) { t->SetPosition(v); }, position,
        duration));
}

Tween Tween::LocalMove(Transform& transform, const Vector3& position, float duration) {
    Transform* t = &transform;
    return Tween(Start<Vector3>(
        transform, [t] { return t->LocalPosition(); }, [t](const Vector3& v) { t->SetLocalPosition(v); },
        position, duration));
}

Tween Tween::LocalMoveX(Transform& transform, float x, float duration) {
    Transform* t = &transform;
    return Tween(Start<float>(
        transform, [t] { return t->LocalPosition().x; },
        [t](const float& v) {
            // Reads y and z afresh at each write: if y goes from 2 to 5 during the tween, the next
            // write keeps 5, so a LocalMoveY can run alongside.
            t->SetLocalPosition({v, t->LocalPosition().y, t->LocalPosition().z});
        },
        x, duration));
}

Tween Tween::LocalMoveY(Transform& transform, float y, float duration) {
    Transform* t = &transform;
    return Tween(Start<float>(
        transform, [t] { return t->LocalPosition().y; },
        [t](const float& v) {
            t->SetLocalPosition({t->LocalPosition().x, v, t->LocalPosition().z});
        },
        y, duration));
}

Tween Tween::LocalMoveZ(Transform& transform, float z, float duration) {
    Transform* t = &transform;
    return Tween(Start<float>(
        transform, [t] { return t->LocalPosition().z; },
        [t](const float& v) {
            // Only z comes from the tween; x and y are whatever the transform holds at this
            // moment.
            t->SetLocalPosition({t->LocalPosition().x, t->LocalPosition().y, v});
        },
        z, duration));
}

Tween Tween::Scale(Transform& transform, const Vector3& scale, float duration) {
    Transform* t = &transform;
    return Tween(Start<Vector3>(
        transform, [t] { return t->LocalScale(); }, [t](const Vector3& v) { t->SetLocalScale(v); }, scale,
        duration));
}

Tween Tween::Scale(Transform& transform, float scale, float duration) {
    return Scale(transform, Vector3(scale), duration);
}

Tween Tween::LocalRotate(Transform& transform, const Vector3& eulerAngles, float duration) {
    // The angles become a rotation once, here, so 360 degrees ends where 0 does and makes no full
    // turn.
    return LocalRotate(transform, Rotation::Euler(eulerAngles), duration);
}

Tween Tween::LocalRotate(Transform& transform, const Quaternion& rotation, float duration) {
    Transform* t = &transform;
    return Tween(Start<Quaternion>(
        transform, [t] { return t->LocalRotation(); }, [t](const Quaternion& q) { t->SetLocalRotation(q); },
        rotation, duration));
}

Tween Tween::To(std::function<float()> getter, std::function<void(float)> setter, float endValue,
                float duration) {
    // The setter must be tested before it is wrapped, since the lambda around it is never empty
    // and would hide a missing one until the first write.
    if (!setter) throw std::invalid_argument("a tween needs a getter and a setter");
    auto tween = std::make_shared<Tweener<float>>(
        std::move(getter), [set = std::move(setter)](const float& v) { set(v); }, endValue, duration,
        std::nullopt);
    TweenEngine::Current().Add(tween);
    return Tween(tween);
}

Engine::Sequence Tween::Sequence() {
    auto sequence = std::make_shared<SequenceCore>();
    // Added while still empty: items must be placed before the sequence first plays, because
    // CheckOpen refuses changes after that.
    TweenEngine::Current().Add(sequence);
    return Engine::Sequence(sequence);
}

int Tween::KillAll(const void* target, bool complete) {
    // A null target matches no tween, just as in TweenCore::Touches.
    if (target == nullptr) return 0;
    return TweenEngine::Current().KillTarget(target, complete);
}

}  // namespace Engine
