// Runs at most one routine at a time on a given component.
#include "toolkit/util/UtilSingleCoroutineManager.h"

#include <stdexcept>

Util::SingleCoroutineManager& Util::SingleCoroutineManager::Start(Engine::Routine routine) {
    Stop();
    Engine::Component* component = _component.Get();
    if (component == nullptr) throw std::logic_error("the component that runs the routine is gone");
    _routine = component->StartRoutine(std::move(routine));
    return *this;
}

void Util::SingleCoroutineManager::Stop() {
    if (!_routine.IsRunning()) return;
    if (Engine::Component* component = _component.Get()) component->StopRoutine(_routine);
}
