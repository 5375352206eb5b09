// A message made by the message manager; removes itself when its animation reports the end.
#pragma once

#include <string>
#include <string_view>

#include "platform/core/Component.h"

namespace HXUL::Utils {

class HXSystemMessage final : public Engine::Cloneable<HXSystemMessage, Engine::Component> {
  public:
    // The animation event that ends the message.
    static constexpr std::string_view END_EVENT = "OnAnimationEnd";

    void OnAnimationEnd();

  protected:
    void OnAnimationEvent(const std::string& name) override {
        if (name == END_EVENT) OnAnimationEnd();
    }
};

}  // namespace HXUL::Utils
