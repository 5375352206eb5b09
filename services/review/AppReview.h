// Asks the platform's in-app review service to show its rating prompt.
#pragma once

#include "platform/core/Routine.h"
#include "toolkit/behaviour/ComponentBase.h"

namespace HXUL::Utils {

class AppReview : public HXUL::Behaviour::ComponentBase {
  public:
    static AppReview* Inst() { return _inst.Get(); }

    // Starts the review routine on this component.
    void Request();
    // Requests the review flow and launches it; a failed request ends it silently.
    static Engine::Routine RequestProcess();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static inline Engine::Handle<AppReview> _inst;
};

}  // namespace HXUL::Utils
