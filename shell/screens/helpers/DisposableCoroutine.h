// Owns one running routine on its host component; disposing (or dropping the owner) stops it.
#pragma once

#include "platform/core/Component.h"

namespace UITemplate::Scripts::Helpers {

class DisposableCoroutine {
  public:
    DisposableCoroutine(Engine::Component& host, Engine::RoutineHandle routine)
        : _host(&host), _routine(std::move(routine)) {}
    DisposableCoroutine(const DisposableCoroutine&) = delete;
    DisposableCoroutine& operator=(const DisposableCoroutine&) = delete;
    ~DisposableCoroutine() { Dispose(); }

    // Stops the routine when it still runs and its host still exists; later calls do nothing.
    void Dispose() {
        if (Engine::Component* host = _host.Get(); host != nullptr && _routine) host->StopRoutine(_routine);
        _host = nullptr;
    }

  private:
    Engine::Handle<Engine::Component> _host;
    Engine::RoutineHandle _routine;
};

}  // namespace UITemplate::Scripts::Helpers
