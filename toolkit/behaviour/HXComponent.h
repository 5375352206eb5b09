// The in-house short name for ComponentBase, so game components can derive from it.
#pragma once

#include "toolkit/behaviour/ComponentBase.h"

class HXComponent : public HXUL::Behaviour::ComponentBase {
  protected:
    HXComponent() = default;
    HXComponent(const HXComponent&) = default;
};
