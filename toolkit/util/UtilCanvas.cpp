// Util's UI helpers: ray casts into the UI, event trigger entries, and positions carried up to a canvas.
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "toolkit/util/Util.h"
#include "toolkit/util/UtilCanvasTransform.h"

namespace {

// A point of the transform's space in its parent's: scaled, turned and moved as the transform itself
// places it, so a turned or unevenly scaled element maps as it is drawn.
Engine::Vector3 ToParent(const Engine::Transform& level, const Engine::Vector3& point) {
    return level.LocalPosition() + level.LocalRotation() * (level.LocalScale() * point);
}

// Each level from start up to, but not including, the first parent that carries a canvas.
template <class Visit>
void WalkToCanvas(const Engine::Transform& start, Visit&& visit) {
    for (const Engine::Transform* level = &start; level != nullptr;) {
        visit(*level);
        const Engine::Transform* parent = level->Parent();
        if (parent == nullptr || parent->GetGameObject().GetComponent<Engine::Canvas>() != nullptr) return;
        level = parent;
    }
}

}  // namespace

std::vector<Engine::RaycastResult> Util::RaycastUI(const Engine::Vector2& screenPos) {
    return Engine::Runtime::Current().Service<Engine::EventSystem>().RaycastAll(screenPos);
}

Engine::Vector3 Util::GetCanvasPos(const Engine::Transform& TR, const Engine::Vector2& Pos) {
    Engine::Vector3 position(Pos, 0.f);
    WalkToCanvas(TR, [&](const Engine::Transform& level) { position = ToParent(level, position); });
    position.z = 0.f;
    return position;
}

Util::CanvasTransform Util::LocalToCanvas(const Engine::Transform& tr) {
    return LocalToCanvas(tr, CanvasTransform{});
}

Util::CanvasTransform Util::LocalToCanvas(const Engine::Transform& tr, const CanvasTransform& ctr) {
    CanvasTransform result = ctr;
    WalkToCanvas(tr, [&](const Engine::Transform& level) {
        result.position = ToParent(level, result.position);
        result.scale *= level.LocalScale();
    });
    return result;
}

void Util::SetEventTrigger(Engine::EventTrigger& eventTrigger, Engine::EventTrigger::Listener eventFunc,
                           Engine::EventTrigger::EventType eventType) {
    eventTrigger.AddEntry(eventType).callback.Add(std::move(eventFunc));
}

void Util::ForceSetEventTrigger(Engine::Button& btn, Engine::EventTrigger::Listener eventFunc,
                                Engine::EventTrigger::EventType eventType) {
    Engine::GameObject& object = btn.GetGameObject();
    auto* trigger = object.GetComponent<Engine::EventTrigger>();
    if (trigger == nullptr) trigger = &object.AddComponent<Engine::EventTrigger>();
    SetEventTrigger(*trigger, std::move(eventFunc), eventType);
}
