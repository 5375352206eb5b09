// The title's start control: raises its event when the player starts the run.
#pragma once

#include "platform/core/Event.h"

namespace UITemplate::Parts::Scripts::Title::Interact {

class IGameBeginInteraction {
  public:
    virtual ~IGameBeginInteraction() = default;
    // Null when the control has nothing to raise it (a click control without its button).
    virtual Engine::Event<void()>* OnBeginGame() = 0;
};

}  // namespace UITemplate::Parts::Scripts::Title::Interact
