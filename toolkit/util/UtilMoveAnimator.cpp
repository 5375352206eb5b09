// Moves one object to a target position over time.
#include "toolkit/util/UtilMoveAnimator.h"

#include <algorithm>

// Moves an object by handing a per-frame function to the manager, which runs it on the given
// component. World and local moves share one path and one remembered target, and a new move
// replaces the one in progress.
Util::MoveAnimator::MoveAnimator(Engine::GameObject& moved, Engine::Component& component)
    : _manager(component), _moved(&moved) {}

void Util::MoveAnimator::MovePos(const Engine::Vector3& pos, float time, EasingFunc easing) {
    Move(pos, time, std::move(easing), false);
}

void Util::MoveAnimator::MoveLocalPos(const Engine::Vector3& pos, float time, EasingFunc easing) {
    Move(pos, time, std::move(easing), true);
}

void Util::MoveAnimator::Move(const Engine::Vector3& pos, float time, EasingFunc easing, bool local) {
    if (_endPos == pos) return;
    Engine::GameObject* moved = _moved.Get();
    // Checked before the target is recorded, so a failed request leaves the stored state alone.
    if (moved == nullptr) return;
    Engine::Transform& transform = moved->GetTransform();
    // Read in the same space as pos, since the two are blended directly.
    _startPos = local ? transform.LocalPosition() : transform.Position();
    _endPos = pos;
    _manager.Start(
        [this, easing = std::move(easing), local](float r) {
            // Looked up on each call because the object can be destroyed while the routine runs.
            Engine::GameObject* target = _moved.Get();
            if (target == nullptr) return;
            // An easing that overshoots is held at the end points.
            const float e = std::clamp(easing ? easing(r) : r, 0.f, 1.f);
            const Engine::Vector3 at = _startPos + e * (*_endPos - _startPos);
            if (local) {
                target->GetTransform().SetLocalPosition(at);
            } else {
                target->GetTransform().SetPosition(at);
            }
        },
        time);
}
