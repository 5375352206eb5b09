// Base of the in-house components: re-parenting, cloning and delayed-call helpers.
#include "toolkit/behaviour/ComponentBase.h"

#include "platform/core/Transform.h"

namespace HXUL::Behaviour {

// Forwards re-parenting and cloning to the engine by turning objects or components into their
// transforms, and supplies two coroutines that run an action later. The static overloads cover
// each mix of object and component, and the member versions pass this component as the child. The
// coroutines do nothing until the caller starts them as routines.
void ComponentBase::SetParent(Engine::GameObject& child, Engine::GameObject& parent,
                              bool worldPositionStays) {
    child.GetTransform().SetParent(&parent.GetTransform(), worldPositionStays);
}

void ComponentBase::SetParent(Engine::GameObject& child, Engine::Component& parent, bool worldPositionStays) {
    child.GetTransform().SetParent(&parent.GetTransform(), worldPositionStays);
}

void ComponentBase::SetParent(Engine::Component& child, Engine::GameObject& parent, bool worldPositionStays) {
    child.GetTransform().SetParent(&parent.GetTransform(), worldPositionStays);
}

void ComponentBase::SetParent(Engine::Component& child, Engine::Component& parent, bool worldPositionStays) {
    child.GetTransform().SetParent(&parent.GetTransform(), worldPositionStays);
}

void ComponentBase::SetParent(Engine::GameObject& parent, bool worldPositionStays) {
    // With *this as a Component, overload resolution picks the static version taking a component
    // child, so this does not call itself.
    SetParent(*this, parent, worldPositionStays);
}

void ComponentBase::SetParent(Engine::Component& parent, bool worldPositionStays) {
    SetParent(*this, parent, worldPositionStays);
}

Engine::GameObject& ComponentBase::Instantiate(const Engine::GameObject& original, Engine::GameObject& parent,
                                               bool worldPositionStays) {
    return Engine::GameObject::Instantiate(original, &parent.GetTransform(), worldPositionStays);
}

Engine::GameObject& ComponentBase::Instantiate(const Engine::GameObject& original, Engine::Component& parent,
                                               bool worldPositionStays) {
    return Engine::GameObject::Instantiate(original, &parent.GetTransform(), worldPositionStays);
}

// Both parameters are taken by value because the coroutine resumes after the caller's arguments
// are gone. Whatever the action captures must likewise still be valid when it runs.
Engine::Routine ComponentBase::DelaySecondsMethod(float waitTime, std::function<void()> action) {
    co_await Engine::WaitSeconds(waitTime);
    action();
}

Engine::Routine ComponentBase::DelayFrameMethod(int delayFrameCount, std::function<void()> action) {
    // A count of 2 suspends twice and acts on the second resume; 0 or a negative count never
    // enters the loop.
    for (int i = 0; i < delayFrameCount; ++i) co_await Engine::NextFrame();
    action();
}

}  // namespace HXUL::Behaviour
