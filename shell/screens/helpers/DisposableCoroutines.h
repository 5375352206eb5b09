// Owns several running routines on one host component; disposing stops them in the order added.
#pragma once

#include <vector>

#include "platform/core/Component.h"

namespace UITemplate::Scripts::Helpers {

// Collects routine handles for one host and stops them together, on Dispose or at destruction.
// Copying is disabled so that a single owner does the stopping.
class DisposableCoroutines {
  public:
    explicit DisposableCoroutines(Engine::Component& host) : _host(&host) {}
    DisposableCoroutines(const DisposableCoroutines&) = delete;
    DisposableCoroutines& operator=(const DisposableCoroutines&) = delete;
    ~DisposableCoroutines() { Dispose(); }

    void Add(Engine::RoutineHandle routine) { _routines.push_back(std::move(routine)); }

    void Dispose() {
        // The handle yields null once the host is gone; the routines are then just forgotten.
        Engine::Component* host = _host.Get();
        for (const Engine::RoutineHandle& routine : _routines) {
            if (host != nullptr && routine) host->StopRoutine(routine);
        }
        // Emptying the list makes a repeated Dispose harmless and leaves the object ready for
        // further Add calls.
        _routines.clear();
    }

  private:
    Engine::Handle<Engine::Component> _host;
    std::vector<Engine::RoutineHandle> _routines;
};

}  // namespace UITemplate::Scripts::Helpers
