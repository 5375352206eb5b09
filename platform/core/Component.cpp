// Component state: attachment, enabling and the routines it owns.
#include "platform/core/Component.h"

#include <stdexcept>
#include <typeinfo>

#include "platform/core/GameObject.h"
#include "platform/core/HookGuard.h"
#include "platform/core/Runtime.h"

namespace Engine {

// Keeps a component's live state in step with its own enabled flag and its object, and tells the
// runtime and the hooks when it changes. RefreshLive does this: it wakes the component once, then
// runs OnEnable or OnDisable on each change. Routines go to the runtime's scheduler with the
// component as owner, and the destructor withdraws what is still registered. A copy keeps the
// enabled and contact flags but starts unattached and not awake.
Component::Component(const Component& other)
    : Object(other), _enabled(other._enabled), _takesContacts(other._takesContacts) {}

Component::~Component() {
    if (_registered && Runtime::Exists()) Runtime::Current().Registry().Remove(*this);
    if (_listSlots[ComponentList::ALL] >= 0 && Runtime::Exists()) Runtime::Current().Unregister(*this);
    if ((_routineCount > 0 || _boundRoutines > 0) && Runtime::Exists())
        Runtime::Current().Routines().StopOwnedBy(*this, true);
}

GameObject& Component::GetGameObject() const {
    if (_gameObject == nullptr) throw std::logic_error("component is not attached to an object");
    return *_gameObject;
}

Transform& Component::GetTransform() const {
    return GetGameObject().GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Without an object only the flag is kept, as RefreshLive follows the object pointer.
    if (_gameObject != nullptr) RefreshLive();
}

void Component::RefreshLive() {
    if (IsDestroying()) return;
    if (_gameObject->IsLive() && !_awake) {
        // Set before the hook runs, so an Awake that calls SetEnabled does not wake it again.
        _awake = true;
        Runtime::Current().Register(*this);
        // Awake may destroy this component at once.
        const Handle<Component> self(this);
        HookGuard::Invoke(*this, "Awake", [this] { Awake(); });
        // The handle is tested first, because IsDestroying would read a component that may be
        // gone.
        if (!self || IsDestroying()) return;
    }
    // Computed after Awake: if that hook disabled the component, live stays false and neither
    // OnEnable nor OnDisable runs.
    const bool live = _awake && _enabled && _gameObject->IsLive();
    if (live == _live) return;
    _live = live;
    Runtime::Current().LiveChanged(*this);
    if (live && !_started) Runtime::Current()._startsDue = true;
    if (live) {
        HookGuard::Invoke(*this, "OnEnable", [this] { OnEnable(); });
    } else {
        HookGuard::Invoke(*this, "OnDisable", [this] { OnDisable(); });
    }
}

RoutineHandle Component::StartRoutine(Routine routine) {
    RequireRoutineOwner();
    return Runtime::Current().Routines().Start(std::move(routine), this);
}

// Testing _awake first means a component never attached throws here before its null object pointer
// is followed.
void Component::RequireRoutineOwner() const {
    // As in the usual engines: any awake component on an active object may run routines, from its
    // created hook on and even while disabled; deactivating the object ends them.
    if (!_awake || IsDestroying() || !_gameObject->IsLive()) {
        throw std::logic_error("a routine cannot start on a component whose object is not active in a scene");
    }
}

void Component::StopRoutine(const RoutineHandle& routine) {
    Runtime::Current().Routines().Stop(routine);
}

void Component::StopAllRoutines() {
    if (_routineCount > 0) Runtime::Current().Routines().StopOwnedBy(*this);
}

std::unique_ptr<Component> Component::Clone() const {
    throw std::logic_error(std::string("component type cannot be cloned (derive it from Cloneable): ") +
                           typeid(*this).name());
}

}  // namespace Engine
