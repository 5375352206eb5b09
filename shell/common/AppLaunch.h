// The launch scene's component: once the shared services are up, changes to the game behind the logo.
#pragma once

#include "platform/core/Routine.h"
#include "toolkit/behaviour/ComponentBase.h"

class AppLaunch : public HXUL::Behaviour::ComponentBase {
  public:
    static constexpr float LAUNCH_FADE_SECOND = 0.5f;

  protected:
    void Start() override;

  private:
    Engine::Routine Launch();
};
