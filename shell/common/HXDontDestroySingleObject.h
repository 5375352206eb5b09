// Makes its object exist once per process: the first survives scene changes, later copies destroy themselves.
#pragma once

#include "platform/core/Object.h"
#include "toolkit/behaviour/ComponentBase.h"

class HXDontDestroySingleObject : public HXUL::Behaviour::ComponentBase {
  public:
    static HXDontDestroySingleObject* Instance() { return _instance.Get(); }

  protected:
    void Awake() override;

  private:
    static inline Engine::Handle<HXDontDestroySingleObject> _instance;
};
