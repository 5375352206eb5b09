// Base of the in-house components: re-parenting, cloning and delayed-call helpers.
#pragma once

#include <functional>
#include <type_traits>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"

namespace HXUL::Behaviour {

class ComponentBase : public Engine::Component {
  public:
    // The T on this component's object, added first when there is none.
    template <class T>
    T& RequireComponent() {
        if (T* found = GetComponent<T>()) return *found;
        return GetGameObject().AddComponent<T>();
    }

    static void SetParent(Engine::GameObject& child, Engine::GameObject& parent, bool worldPositionStays);
    static void SetParent(Engine::GameObject& child, Engine::Component& parent, bool worldPositionStays);
    static void SetParent(Engine::Component& child, Engine::GameObject& parent, bool worldPositionStays);
    static void SetParent(Engine::Component& child, Engine::Component& parent, bool worldPositionStays);
    void SetParent(Engine::GameObject& parent, bool worldPositionStays);
    void SetParent(Engine::Component& parent, bool worldPositionStays);

    // Clones under the parent; the clone's created hooks have run when it is returned.
    static Engine::GameObject& Instantiate(const Engine::GameObject& original, Engine::GameObject& parent,
                                           bool worldPositionStays);
    static Engine::GameObject& Instantiate(const Engine::GameObject& original, Engine::Component& parent,
                                           bool worldPositionStays);
    template <class T>
    requires std::is_base_of_v<Engine::Component, T>
    static T& Instantiate(const T& original, Engine::GameObject& parent, bool worldPositionStays) {
        return Engine::GameObject::Instantiate(original, &parent.GetTransform(), worldPositionStays);
    }
    template <class T>
    requires std::is_base_of_v<Engine::Component, T>
    static T& Instantiate(const T& original, Engine::Component& parent, bool worldPositionStays) {
        return Engine::GameObject::Instantiate(original, &parent.GetTransform(), worldPositionStays);
    }

    // Routines for the caller to start: the action runs after waitTime seconds of game time, or
    // after delayFrameCount frames (at once when the count is 0 or less).
    static Engine::Routine DelaySecondsMethod(float waitTime, std::function<void()> action);
    static Engine::Routine DelayFrameMethod(int delayFrameCount, std::function<void()> action);

  protected:
    ComponentBase() = default;
    ComponentBase(const ComponentBase&) = default;
};

}  // namespace HXUL::Behaviour
