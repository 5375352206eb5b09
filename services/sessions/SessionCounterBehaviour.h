// A scene's hold on the session counter: counts one launch when the first instance is created.
#pragma once

#include <optional>

#include "services/sessions/SessionCounter.h"
#include "toolkit/behaviour/SingletonComponent.h"

namespace HXUL::Util::Sessions {

class SessionCounterBehaviour : public HXUL::Behaviour::SingletonComponent<SessionCounterBehaviour> {
  public:
    // Zero on a duplicate, which counted nothing.
    int AllSessionCount() const { return _sessionCounter ? _sessionCounter->AllSessionCount() : 0; }
    int TodaySessionCount() const { return _sessionCounter ? _sessionCounter->TodaySessionCount() : 0; }

  protected:
    void Awake() override {
        if (CheckInstance()) _sessionCounter.emplace();
    }

  private:
    std::optional<SessionCounter> _sessionCounter;
};

}  // namespace HXUL::Util::Sessions
