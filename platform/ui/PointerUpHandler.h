// Implemented by components told when a pointer that went down on their element is lifted, wherever it is.
#pragma once

#include "platform/ui/PointerEventData.h"

namespace Engine {

class PointerUpHandler {
  public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& data) = 0;
};

}  // namespace Engine
