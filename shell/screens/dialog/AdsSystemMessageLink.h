// Lets the advertisement manager show its messages on the toast, once the manager exists.
#pragma once

#include "platform/core/Component.h"

namespace HXUL::Utils {

class AdsSystemMessageLink final : public Engine::Component {
  protected:
    void Start() override;

  private:
    Engine::Routine Link();
};

}  // namespace HXUL::Utils
