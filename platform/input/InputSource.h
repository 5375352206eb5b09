// Something that produces input events when the frame's input is read (a script, an event pump).
#pragma once

#include "platform/input/InputEventSink.h"

namespace Engine {

class InputSource {
  public:
    virtual ~InputSource() = default;
    // Once per frame, before the frame's input state is built from the pushed events.
    virtual void Poll(InputEventSink& sink) = 0;
};

}  // namespace Engine
