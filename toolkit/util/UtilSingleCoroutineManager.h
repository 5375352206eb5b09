// Runs at most one routine at a time on a given component; starting another stops the first.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "toolkit/util/Util.h"

class Util::SingleCoroutineManager {
  public:
    explicit SingleCoroutineManager(Engine::Component& component) : _component(&component) {}
    SingleCoroutineManager(const SingleCoroutineManager&) = delete;
    SingleCoroutineManager& operator=(const SingleCoroutineManager&) = delete;
    // The routine stops with its manager, since it may use what the manager holds.
    virtual ~SingleCoroutineManager() { Stop(); }

    SingleCoroutineManager& Start(Engine::Routine routine);
    void Stop();
    bool IsRunning() const { return _routine.IsRunning(); }

  private:
    Engine::Handle<Engine::Component> _component;
    Engine::RoutineHandle _routine;
};
